#pragma once
// The transport: sends each server action as its own task stepped by the frame loop and hands
// every outcome to the rest of the game on the message bus. Each send ends in exactly one of:
//   - the action's notification (action name + "_NOTIFICATION", the reply record under "data",
//     carrying the server's failure when its status is not 0);
//   - "NETWORK_ERROR_NOTIFICATION" (a NetworkException under "data", the failed request under
//     "request") for no response, an HTTP status other than 200, a short body, or a reply that
//     cannot be read as the action's reply;
//   - the reload handler, for the server codes 11000 and 20004.
// A manual retry resends a request that failed (by default the most recent one), and the retry
// notification goes with that request: it comes just before that request's own reply.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/http/HttpClient.h"
#include "frame/Notification.h"
#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/NetworkException.h"

namespace hexfeast {

class NetworkManager : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_NETWORK_ERROR = "NETWORK_ERROR_NOTIFICATION";
    static constexpr const char* NOTIFICATION_RETRY_REQUEST = "RETRY_REQUEST_NOTIFICATION";
    // Posted by the default reload handler (codes 11000 and 20004) until the popups install theirs;
    // "data" holds the NetworkException, "request" the request.
    static constexpr const char* NOTIFICATION_RELOAD_GAME = "RELOAD_GAME_NOTIFICATION";
    static constexpr const char* REQUEST_NAME_SUFFIX = "Request";
    static constexpr const char* RESPOSE_NAME_SUFFIX = "Response";

    // The living transport; one is made (on an object that survives scene loads) when no loaded
    // scene holds one, so a send never finds none.
    static NetworkManager* Instance();

    void SendRequest(std::shared_ptr<BaseRequest> req);
    // Resends the most recently failed request; nothing (but a log line) when none failed.
    void RetryRequest();
    // Resends this request, typically the one a network-error notification carried.
    void RetryRequest(std::shared_ptr<BaseRequest> failed);

    // The most recent send, and the most recent request that failed (none after it succeeded).
    const std::shared_ptr<BaseRequest>& lastRequest() const { return lastRequest_; }
    const std::shared_ptr<BaseRequest>& lastFailedRequest() const { return lastFailedRequest_; }

    // What opens the reload popup for codes 11000 and 20004: closing the topmost popup when it is a
    // loading popup, then the retry popup without its Yes button. The popups install it; empty
    // restores the default, which posts NOTIFICATION_RELOAD_GAME.
    using ReloadHandler = std::function<void(NetworkManager& sender, const NetworkException& exception,
                                             const std::shared_ptr<BaseRequest>& request)>;
    static void SetReloadHandler(ReloadHandler handler);

    // The HTTP client to send through; null for the engine's shared one. It must outlive the
    // requests sent through it.
    void SetHttpClient(engine::HttpClient* client) { http_ = client; }

    // Readers of the payloads posted here; null when the entry is missing or of another type.
    static std::shared_ptr<NetworkException> ExceptionOf(const Notification& notification);
    static std::shared_ptr<BaseRequest> RequestOf(const Notification& notification);
    static std::shared_ptr<BaseResponse> ReplyOf(const Notification& notification);
    template <typename T>
    static std::shared_ptr<T> ReplyAs(const Notification& notification) {
        return std::dynamic_pointer_cast<T>(ReplyOf(notification));
    }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Task PostRequest(std::shared_ptr<BaseRequest> req, bool isRetry);
    void PostNetworkError(NetworkException exception, const std::shared_ptr<BaseRequest>& req);
    void Dispatch(std::shared_ptr<BaseResponse> reply, const std::shared_ptr<BaseRequest>& req, bool isRetry);
    void StartPost(std::shared_ptr<BaseRequest> req, bool isRetry);
    engine::HttpClient& Client() const;

    std::shared_ptr<BaseRequest> lastRequest_;
    std::shared_ptr<BaseRequest> lastFailedRequest_;
    engine::HttpClient* http_ = nullptr;
};

}  // namespace hexfeast
