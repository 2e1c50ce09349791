/*
 * Runs each request as a coroutine: its JSON is encrypted and posted, the task waits on the frame
 * loop, and the reply is decoded and announced through the notification center. SendRequest and
 * RetryRequest meet in StartPost and differ only in the isRetry flag and in who records
 * lastRequest_. PostRequest then leaves through PostNetworkError, the reload handler or Dispatch.
 * These paths share lastFailedRequest_, which is brought up to date before listeners are told, so
 * a listener can retry from inside its own callback.
 */
#include "net/NetworkManager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Manager.h"
#include "engine/core/Value.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/storage/Config.h"
#include "frame/NotificationCenter.h"
#include "net/CipherUtil.h"
#include "net/ConstantsDefinition.h"
#include "net/EnvelopeDecoder.h"

namespace hexfeast {
namespace {

// One handler for the whole process, built on first use, so it can be installed before a manager
// exists.
NetworkManager::ReloadHandler& reloadHandler() {
    static NetworkManager::ReloadHandler handler;
    return handler;
}

// The exception is copied to the heap because the caller's one lives inside a decoded reply that
// ends with the coroutine.
void DefaultReload(NetworkManager& sender, const NetworkException& exception,
                   const std::shared_ptr<BaseRequest>& request) {
    NotificationCenter::defaultCenter().PostNotification(
        &sender, NetworkManager::NOTIFICATION_RELOAD_GAME,
        engine::Table::Make({{"data", engine::Value::Of(std::make_shared<NetworkException>(exception))},
                             {"request", engine::Value::Of(request)}}));
}

// Read anew for each send, so a changed setting applies from the next request on.
engine::HttpOptions OptionsFromConfig() {
    const auto& config = engine::Config::Instance();
    engine::HttpOptions o;
    o.connectTimeoutSeconds = static_cast<double>(config.GetInt("server.connectTimeoutSeconds", 20));
    o.stallTimeoutSeconds = static_cast<double>(config.GetInt("server.stallTimeoutSeconds", 15));
    o.caFile = config.GetString("server.caFile", "");
    // A negative setting is raised to 0 before the cast; -1 would otherwise wrap to the largest
    // size_t.
    o.maxBodyBytes = static_cast<std::size_t>(
        std::max<int64_t>(0, config.GetInt("server.maxReplyBytes", static_cast<int64_t>(o.maxBodyBytes))));
    return o;
}

NetworkException Failure(NetworkErrorType type, int64_t code = 0, std::optional<std::string> message = {}) {
    NetworkException e;
    e.errorType = type;
    e.errorCode = code;
    e.errorMsg = std::move(message);
    return e;
}

}  // namespace

NetworkManager* NetworkManager::Instance() {
    return engine::Manager<NetworkManager>::GetOrCreate("NetworkManager");
}

// The first instance to wake stays registered; a later one does not displace it.
void NetworkManager::Awake() {
    if (!engine::Manager<NetworkManager>::Find()) engine::Manager<NetworkManager>::Remember(this);
}

void NetworkManager::OnDestroy() {
    engine::Manager<NetworkManager>::Forget(this);
    lastRequest_.reset();
    lastFailedRequest_.reset();
}

void NetworkManager::SetReloadHandler(ReloadHandler handler) {
    reloadHandler() = std::move(handler);
}

engine::HttpClient& NetworkManager::Client() const {
    return http_ ? *http_ : engine::CurlHttpClient::Shared();
}

// A null request is ignored. Retries skip this method, so lastRequest_ keeps naming the last fresh
// send.
void NetworkManager::SendRequest(std::shared_ptr<BaseRequest> req) {
    if (!req) return;
    lastRequest_ = req;
    StartPost(std::move(req), false);
}

// The argument is a copy of the pointer, so the request stays alive even when lastFailedRequest_
// is reset during the retry.
void NetworkManager::RetryRequest() {
    RetryRequest(lastFailedRequest_);
}

void NetworkManager::RetryRequest(std::shared_ptr<BaseRequest> failed) {
    if (!failed) {
        DebugLog::Log("Have not retry request target.");
        return;
    }
    StartPost(std::move(failed), true);
}

// The name is read in its own statement because req is moved from in the next one, where argument
// order is unspecified.
void NetworkManager::StartPost(std::shared_ptr<BaseRequest> req, bool isRetry) {
    const std::string name = req->getAPIName();
    StartCoroutine(PostRequest(std::move(req), isRetry), name);
}

// Takes req by value so that the coroutine frame owns the request across every suspension.
engine::Task NetworkManager::PostRequest(std::shared_ptr<BaseRequest> req, bool isRetry) {
    const auto& config = engine::Config::Instance();
    // A cipher of its own for this send; the pair is a deployment setting.
    const std::optional<CipherUtil> cipher =
        CipherUtil::Create(config.GetString("cipher.key", ""), config.GetString("cipher.iv", ""));
    // Without a cipher nothing is sent, yet the failure is still reported, a frame later, and the
    // request becomes the one to retry.
    if (!cipher) {
        engine::Log::Error("cipher.key and cipher.iv must be 16 bytes each; ", req->getAPIPath(),
                           " not sent");
        co_await engine::NextFrame{};
        PostNetworkError(Failure(NetworkErrorType::NoConnection), req);
        co_return;
    }
    // Base URL and path are joined as they are; no slash is added between them.
    auto http = engine::HttpRequest::Post(config.GetString("server.baseUrl", "") + req->getAPIPath(),
                                          cipher->Encrypt(req->toJsonText()), "application/json");
    http->options = OptionsFromConfig();
    engine::HttpClient& client = Client();
    client.Send(http);
    // A local of the coroutine, so it is also destroyed when the task is dropped while suspended
    // in the wait below.
    const engine::AbortUnlessDone guard{client, http};
    // Outcomes arrive on the frame loop, never inside the sender's call.
    if (http->IsDone()) co_await engine::NextFrame{};
    co_await engine::WaitFor(http);

    if (!http->HasResponse()) {
        if (http->error() != engine::HttpError::None) {
            engine::Log::Warning(req->getAPIPath(), ": no response: ", http->errorText());
        }
        PostNetworkError(Failure(NetworkErrorType::NoConnection), req);
        co_return;
    }
    const int64_t status = http->statusCode();
    // A cut-off body is refused before decryption. With status 200 and 60 of 100 announced bytes
    // received, the result is an HttpError whose errorCode is 200.
    if (status != 200 || http->receivedLength() < http->announcedLength()) {
        PostNetworkError(
            Failure(NetworkErrorType::HttpError, status, "http status code " + std::to_string(status)), req);
        co_return;
    }
    DecodedEnvelope decoded = EnvelopeDecoder::Decode(*cipher, req->getAPIName(), http->body());
    // Tested before ok() so that a reload code takes precedence. Both branches dereference
    // decoded.exception, so needsReload() must imply that it is set.
    if (decoded.needsReload()) {
        // Answered by reloading the game, never by a retry.
        if (lastFailedRequest_ == req) lastFailedRequest_.reset();
        if (reloadHandler())
            reloadHandler()(*this, *decoded.exception, req);
        else
            DefaultReload(*this, *decoded.exception, req);
        co_return;
    }
    if (!decoded.ok()) {
        // An unreadable reply counts as an empty one: the caller still hears of the failure.
        engine::Log::Warning(req->getAPIPath(), ": unreadable reply: ", decoded.detail);
        PostNetworkError(Failure(NetworkErrorType::ServerError), req);
        co_return;
    }
    Dispatch(std::shared_ptr<BaseResponse>(std::move(decoded.reply)), req, isRetry);
}

// The request is recorded before posting, so a listener that calls RetryRequest() without an
// argument resends this one.
void NetworkManager::PostNetworkError(NetworkException exception, const std::shared_ptr<BaseRequest>& req) {
    lastFailedRequest_ = req;
    NotificationCenter::defaultCenter().PostNotification(
        this, NOTIFICATION_NETWORK_ERROR,
        engine::Table::Make(
            {{"data", engine::Value::Of(std::make_shared<NetworkException>(std::move(exception)))},
             {"request", engine::Value::Of(req)}}));
}

// A reply with a server failure marks its request as failed but still goes out under the action's
// own notification. Success clears the mark only for the same request: if A fails and B then
// succeeds, A can still be retried.
void NetworkManager::Dispatch(std::shared_ptr<BaseResponse> reply, const std::shared_ptr<BaseRequest>& req,
                              bool isRetry) {
    if (reply->hasException())
        lastFailedRequest_ = req;
    else if (lastFailedRequest_ == req)
        lastFailedRequest_.reset();
    auto payload = engine::Table::Make({{"data", engine::Value::Of(std::move(reply))}});
    auto& center = NotificationCenter::defaultCenter();
    // Reached only when a retry got a readable reply; one that ends in a network error or a reload
    // posts no retry notification.
    if (isRetry) center.PostNotification(this, NOTIFICATION_RETRY_REQUEST);
    center.PostNotification(this, req->getNotificationNameFromBase(), payload);
}

// "data" holds a reply on an action's notification, and the type check turns that case into null.
std::shared_ptr<NetworkException> NetworkManager::ExceptionOf(const Notification& notification) {
    if (!notification.data) return nullptr;
    const engine::Value* v = notification.data->Find("data");
    return v ? v->TryAs<std::shared_ptr<NetworkException>>().value_or(nullptr) : nullptr;
}

// Dispatch adds no "request" entry, so this yields null for an action's reply.
std::shared_ptr<BaseRequest> NetworkManager::RequestOf(const Notification& notification) {
    if (!notification.data) return nullptr;
    const engine::Value* v = notification.data->Find("request");
    return v ? v->TryAs<std::shared_ptr<BaseRequest>>().value_or(nullptr) : nullptr;
}

// The lookup asks for the base pointer type because Dispatch stores it that way; ReplyAs does the
// downcast.
std::shared_ptr<BaseResponse> NetworkManager::ReplyOf(const Notification& notification) {
    if (!notification.data) return nullptr;
    const engine::Value* v = notification.data->Find("data");
    return v ? v->TryAs<std::shared_ptr<BaseResponse>>().value_or(nullptr) : nullptr;
}

}  // namespace hexfeast
