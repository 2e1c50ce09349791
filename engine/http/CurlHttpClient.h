#pragma once
// The game's HTTP client: one libcurl multi handle for every request, stepped once per frame in
// the input stage, so a request's results appear between frames and a task waiting for it
// resumes in the frame its transfer ends. Each request runs on its own easy handle, released when
// it ends or is aborted. Certificates are verified; plain http reaches loopback addresses only.
// A connected transfer that moves no byte for the stall time-out ends as TimedOut. libcurl's
// low-speed limit stays set as well, but it averages over several seconds and so fires late.
#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/http/HttpClient.h"

namespace engine {

class CurlHttpClient : public HttpClient {
  public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // The one client of the frame loop: made on first use, stepped by the engine from then on.
    // An engine reset aborts what is still running.
    static CurlHttpClient& Shared();

    void Send(const std::shared_ptr<HttpRequest>& request) override;
    void Abort(const std::shared_ptr<HttpRequest>& request) override;
    void AbortAll();

    // Moves every running transfer on without blocking and finishes those that ended.
    void Step();
    // Sleeps until a transfer has something to do or the time passes (headless loops, tests).
    void Wait(int milliseconds);
    size_t running() const { return transfers_.size(); }

  private:
    struct Transfer {
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::shared_ptr<HttpRequest> request;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        // The stall watch: bytes moved so far, and when they last changed.
        curl_off_t moved = 0;
        std::chrono::steady_clock::time_point lastMove;
    };
    void Release(Transfer& t);
    static void ReadHead(Transfer& t);
    static bool Stalled(Transfer& t, std::chrono::steady_clock::time_point now);

    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
