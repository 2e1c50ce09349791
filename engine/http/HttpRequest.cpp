/*
 * Builds GET and POST requests and records what a client reports: the response head can be set
 * repeatedly while the transfer runs, but the outcome only once.
 */
#include "engine/http/HttpRequest.h"

namespace engine {

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::make_shared<HttpRequest>(HttpMethod::Get, std::move(url));
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string data, std::string contentType) {
    auto request = std::make_shared<HttpRequest>(HttpMethod::Post, std::move(url));
    request->postData_ = std::move(data);
    request->contentType_ = std::move(contentType);
    return request;
}

bool HttpRequest::HasResponse() const {
    return statusCode_ > 0 && error_ != HttpError::TimedOut && error_ != HttpError::Aborted &&
           error_ != HttpError::TooLarge;
}

// With 200 bytes announced and 50 received this gives 0.25. An announced length of 0 counts as
// complete at once and is never divided by.
float HttpRequest::receivedFraction() const {
    if (announcedLength_ > 0) {
        const double f = static_cast<double>(receivedLength()) / static_cast<double>(announcedLength_);
        return static_cast<float>(f > 1.0 ? 1.0 : f);
    }
    if (announcedLength_ == 0) return 1.f;
    return done_ && error_ == HttpError::None ? 1.f : 0.f;
}

void HttpRequest::SetResponseHead(long status, int64_t announcedLength) {
    statusCode_ = status;
    announcedLength_ = announcedLength;
}

void HttpRequest::Finish(HttpError error, int transportCode, std::string errorText) {
    // The first outcome stands, so finishing an ended request again cannot overwrite its error or
    // text.
    if (done_) return;
    done_ = true;
    error_ = error;
    transportCode_ = transportCode;
    errorText_ = std::move(errorText);
}

}  // namespace engine
