#pragma once
// What a caller needs of an HTTP client: start a request, and stop one it no longer waits for.
// Requests are answered on the frame loop, never inside Send. The game's client is
// CurlHttpClient::Shared(); tests hand their callers a fake.
#include <memory>

#include "engine/http/HttpRequest.h"

namespace engine {

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    virtual void Send(const std::shared_ptr<HttpRequest>& request) = 0;
    // Ends a running request as Aborted; nothing for one that is done.
    virtual void Abort(const std::shared_ptr<HttpRequest>& request) = 0;
};

// Held by a task while it waits for a request: ends the request when the task stops before it
// did (its object was destroyed or deactivated), so no transfer outlives the task that waits.
struct AbortUnlessDone {
    HttpClient& client;
    std::shared_ptr<HttpRequest> request;
    ~AbortUnlessDone() {
        if (!request->IsDone()) client.Abort(request);
    }
};

}  // namespace engine
