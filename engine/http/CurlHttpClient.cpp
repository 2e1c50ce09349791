/*
 * Runs HTTP requests on libcurl without blocking the caller. Send checks the address, configures
 * an easy handle and queues it in transfers_; each Step then drives the queue, copies status and
 * length into the requests, finishes those libcurl reports as ended and times out the stalled
 * ones. A queued transfer leaves in a fixed order, whether it ends, stalls or is aborted: Finish
 * on the request, Release of its curl handles, removal from transfers_. Body data goes straight
 * from libcurl's callback into the request.
 */
#include "engine/http/CurlHttpClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/http/UrlPolicy.h"

namespace engine {
namespace {

// The body as it arrives, up to the request's bound: a short count makes libcurl end the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    HttpRequest& request = *static_cast<HttpRequest*>(user);
    const size_t n = size * count;
    // Compares with the room left instead of adding n to the length, so no sum can wrap: with a
    // bound of 100 and 90 bytes held, 10 more are taken and 11 refused. This relies on
    // maxBodyBytes not being lowered below what has arrived while the transfer runs.
    if (n > request.options.maxBodyBytes - static_cast<size_t>(request.receivedLength())) return 0;
    request.AppendBody(data, n);
    return n;
}

// An HTTP error status such as 404 still comes as CURLE_OK, because CURLOPT_FAILONERROR is not
// set, and so maps to None; callers have to look at the status code themselves.
HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::InvalidUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpError::CouldNotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::TimedOut;
        // Only the body callback refuses a write, and only over the bound; a length announced
        // over it is refused before the body.
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return HttpError::Certificate;
        default:
            return HttpError::Transfer;
    }
}

// Plain http passed the policy only for a loopback address.
bool IsPlainHttp(const std::string& url) {
    std::string scheme = url.substr(0, 5);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "http:";
}

// libcurl takes the low-speed time in whole seconds and reads 0 as off, so fractions round up and
// 1 is the least: 0.2 becomes 1, 15.2 becomes 16.
long WholeSecondsAtLeastOne(double seconds) {
    return std::max(1L, static_cast<long>(std::ceil(seconds)));
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) Log::Error("libcurl did not initialise");
    // May be null on failure; Send then finishes requests with an error, and Step and Wait do
    // nothing.
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // The easy handles have to leave the multi handle before it is cleaned up, and requests still
    // running get an outcome.
    AbortAll();
    if (multi_) curl_multi_cleanup(multi_);
}

CurlHttpClient& CurlHttpClient::Shared() {
    static CurlHttpClient* client = [] {
        auto* c = new CurlHttpClient();  // lives for the process: the engine hook refers to it
        Engine::Get().AddStageHook(FrameStage::Input, [c] { c->Step(); });
        Engine::Get().AddResetListener([c] { c->AbortAll(); });
        return c;
    }();
    return *client;
}

// A null or finished request is ignored. One that is refused or cannot be set up is already done
// when Send returns; a started one ends in a later Step or Abort.
void CurlHttpClient::Send(const std::shared_ptr<HttpRequest>& request) {
    if (!request || request->IsDone()) return;
    const HttpError refused = UrlPolicy::Check(request->url());
    if (refused != HttpError::None) {
        request->Finish(refused, 0,
                        refused == HttpError::InsecureUrl ? "plain http is allowed to loopback addresses only"
                                                          : "not an http or https address");
        return;
    }
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        request->Finish(HttpError::Transfer, CURLE_FAILED_INIT, "cannot start a transfer");
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->easy = easy;
    t->lastMove = std::chrono::steady_clock::now();
    t->request = request;
    const HttpOptions& o = request->options;
    curl_easy_setopt(easy, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back to the caller as a 3xx response, since UrlPolicy has judged only the
    // address given here.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which do not mix with threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Each request has its own connection, closed when it ends: no reuse between requests.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // Both checks are needed: this one verifies the certificate chain, the next that the
    // certificate names this host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, o.caFile.c_str());
    // Rounded up so that a tiny time does not turn into 0, which libcurl reads as its own default:
    // 0.0004 s gives 1 ms.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::ceil(o.connectTimeoutSeconds * 1000)));
    // Less than one byte a second for the stall time-out ends the transfer.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, WholeSecondsAtLeastOne(o.stallTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    // libcurl holds raw pointers to the request and to the Transfer's error buffer, so both must
    // outlive the easy handle. The Transfer shares ownership of the request and sits on the heap,
    // so its address holds when transfers_ reallocates.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    if (IsPlainHttp(request->url())) {
        curl_easy_setopt(easy, CURLOPT_PROXY, "");  // loopback traffic never leaves through a proxy
    }
    if (request->method() == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Has to be set before the body: the copying option copies this many bytes, and without a
        // size it would stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request->postData().size()));
        // The copying option: the plain one keeps a pointer into memory the request may outlive.
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request->postData().c_str());
        if (!request->contentType().empty()) {
            t->headers = curl_slist_append(t->headers, ("Content-Type: " + request->contentType()).c_str());
        }
        // No "100-continue" round trip before larger bodies.
        t->headers = curl_slist_append(t->headers, "Expect:");
        // libcurl does not copy the list, so it stays in the Transfer until Release.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // The transfer is not in transfers_ yet, so a failure has to release its curl handles here.
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        request->Finish(HttpError::Transfer, CURLE_FAILED_INIT, "cannot start a transfer");
        Release(*t);
        return;
    }
    transfers_.push_back(std::move(t));
}

void CurlHttpClient::ReadHead(Transfer& t) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t announced = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    t.request->SetResponseHead(status, announced);
}

// Measures idle time from the last step that saw the byte count change. With a stall time-out of
// 15 s and the last change seen at 10 s, a step at 24.9 s lets the transfer run on and one at 25 s
// ends it.
bool CurlHttpClient::Stalled(Transfer& t, std::chrono::steady_clock::time_point now) {
    curl_off_t down = 0, up = 0, connectTime = 0;
    curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &down);
    curl_easy_getinfo(t.easy, CURLINFO_SIZE_UPLOAD_T, &up);
    curl_easy_getinfo(t.easy, CURLINFO_CONNECT_TIME_T, &connectTime);
    if (down + up != t.moved || connectTime == 0) {
        // Moving, or still connecting (the connection time-out covers that part).
        t.moved = down + up;
        t.lastMove = now;
        return false;
    }
    const std::chrono::duration<double> idle = now - t.lastMove;
    return idle.count() >= t.request->options.stallTimeoutSeconds;
}

void CurlHttpClient::Step() {
    if (!multi_ || transfers_.empty()) return;
    int stillRunning = 0;
    curl_multi_perform(multi_, &stillRunning);
    // Comes before the ended transfers are handled, as Release destroys the easy handle that holds
    // the status and length.
    for (auto& t : transfers_) ReadHead(*t);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == transfers_.end()) continue;
        Transfer& t = **it;
        // Copied out now, because msg is no longer valid once Release removes the handle.
        const CURLcode code = msg->data.result;
        std::string text = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        const HttpError error = Classify(code);
        if (error == HttpError::TooLarge) {
            // OnBody may have stored data up to the bound; dropping it before Finish keeps a
            // partial body out of the finished request.
            t.request->DropBody();
            text =
                "the response is larger than " + std::to_string(t.request->options.maxBodyBytes) + " bytes";
        }
        t.request->Finish(error, code, code == CURLE_OK ? std::string() : text);
        Release(t);
        transfers_.erase(it);
    }
    const auto now = std::chrono::steady_clock::now();
    // i stays put after an erase, since the next transfer moves into that slot.
    for (size_t i = 0; i < transfers_.size();) {
        Transfer& t = *transfers_[i];
        if (!Stalled(t, now)) {
            ++i;
            continue;
        }
        t.request->Finish(HttpError::TimedOut, CURLE_OPERATION_TIMEDOUT, "the transfer stalled");
        Release(t);
        transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Only sleeps; data moves and requests finish in the Step that follows.
void CurlHttpClient::Wait(int milliseconds) {
    if (!multi_ || transfers_.empty()) return;
    int ready = 0;
    curl_multi_poll(multi_, nullptr, 0, milliseconds, &ready);
}

void CurlHttpClient::Abort(const std::shared_ptr<HttpRequest>& request) {
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& t) { return t->request == request; });
    if (it == transfers_.end()) return;
    (*it)->request->Finish(HttpError::Aborted, CURLE_ABORTED_BY_CALLBACK, "aborted");
    Release(**it);
    transfers_.erase(it);
}

// Abort receives a reference into the very element it erases, so it must not touch its parameter
// after the erase.
void CurlHttpClient::AbortAll() {
    while (!transfers_.empty()) Abort(transfers_.back()->request);
}

// The handle leaves the multi handle before its cleanup, and the headers are freed once nothing
// uses them. Clearing both pointers makes a second call do nothing.
void CurlHttpClient::Release(Transfer& t) {
    if (t.easy) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headers) {
        curl_slist_free_all(t.headers);
        t.headers = nullptr;
    }
}

}  // namespace engine
