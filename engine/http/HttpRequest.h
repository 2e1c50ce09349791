#pragma once
// One HTTP exchange: what to send, and what came back. An HTTP client fills in the results while
// the request runs and marks it done once; a task waits for it with WaitFor(request). Failures are
// data: a request that could not be made, or broke off, is done with an error kind and the
// transport's own code.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

enum class HttpError {
    None,
    // The address is malformed, or of a scheme other than http and https.
    InvalidUrl,
    // Plain http to a host that is not a loopback address; nothing was sent.
    InsecureUrl,
    CouldNotConnect,
    // The connection time-out passed, or the transfer stalled for the stall time-out.
    TimedOut,
    // The server's certificate did not verify.
    Certificate,
    // Stopped by its owner before it ended.
    Aborted,
    // The response body went over the request's maxBodyBytes (announced or as it arrived); what
    // had arrived is dropped.
    TooLarge,
    // Any other transport failure (the connection closed early, a reset, a protocol error).
    Transfer,
};

struct HttpOptions {
    double connectTimeoutSeconds = 20.0;
    // A transfer that moves no byte for this long is given up (the low-speed limit).
    double stallTimeoutSeconds = 15.0;
    // A CA bundle for HTTPS in place of the system's; empty for the system's.
    std::string caFile;
    // The most response body kept; a larger response ends as TooLarge.
    std::size_t maxBodyBytes = 64u << 20;
};

class HttpRequest {
  public:
    HttpRequest(HttpMethod method, std::string url) : method_(method), url_(std::move(url)) {}
    static std::shared_ptr<HttpRequest> Get(std::string url);
    static std::shared_ptr<HttpRequest> Post(std::string url, std::string data, std::string contentType);

    HttpMethod method() const { return method_; }
    const std::string& url() const { return url_; }
    const std::string& postData() const { return postData_; }
    const std::string& contentType() const { return contentType_; }
    HttpOptions options;

    // Results, readable while the request runs.
    bool IsDone() const { return done_; }
    // A status line arrived and the exchange did not time out, get aborted or grow too large. A
    // response can exist
    // with an error: a body cut short leaves the status and the lengths to compare.
    bool HasResponse() const;
    long statusCode() const { return statusCode_; }
    // The length the response announced, -1 when it announced none.
    int64_t announcedLength() const { return announcedLength_; }
    int64_t receivedLength() const { return static_cast<int64_t>(body_.size()); }
    // Received over announced bytes; 0 while unknown, 1 once done without an announced length.
    float receivedFraction() const;
    const std::string& body() const { return body_; }
    HttpError error() const { return error_; }
    // The transport's own error code (a CURLcode), 0 without error.
    int transportCode() const { return transportCode_; }
    const std::string& errorText() const { return errorText_; }

    // For HTTP clients, and fakes in tests.
    void SetResponseHead(long status, int64_t announcedLength);
    void AppendBody(const char* data, size_t size) { body_.append(data, size); }
    void DropBody() { std::string().swap(body_); }
    void Finish(HttpError error = HttpError::None, int transportCode = 0, std::string errorText = {});

  private:
    HttpMethod method_;
    std::string url_;
    std::string postData_;
    std::string contentType_;

    bool done_ = false;
    long statusCode_ = 0;
    int64_t announcedLength_ = -1;
    std::string body_;
    HttpError error_ = HttpError::None;
    int transportCode_ = 0;
    std::string errorText_;
};

}  // namespace engine
