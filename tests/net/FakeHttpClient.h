#pragma once
// An HTTP client that answers only when the test says so, and remembers what was sent.
#include <memory>
#include <string>
#include <vector>

#include "engine/http/HttpClient.h"

namespace hexfeast::testing {

class FakeHttpClient : public engine::HttpClient {
  public:
    void Send(const std::shared_ptr<engine::HttpRequest>& request) override { sent.push_back(request); }
    void Abort(const std::shared_ptr<engine::HttpRequest>& request) override {
        if (request->IsDone()) return;
        request->Finish(engine::HttpError::Aborted);
        ++aborted;
    }

    // A response; announced -1 announces the body's own length, -2 none at all.
    static void Answer(engine::HttpRequest& r, long status, const std::string& body, int64_t announced = -1,
                       engine::HttpError error = engine::HttpError::None) {
        r.SetResponseHead(status, announced == -1   ? static_cast<int64_t>(body.size())
                                  : announced == -2 ? -1
                                                    : announced);
        r.AppendBody(body.data(), body.size());
        r.Finish(error, error == engine::HttpError::None ? 0 : 1);
    }

    std::vector<std::shared_ptr<engine::HttpRequest>> sent;
    int aborted = 0;
};

}  // namespace hexfeast::testing
