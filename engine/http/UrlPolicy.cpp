/*
 * Decides whether an address may be requested, using libcurl's URL parser to split it. Check
 * accepts or rejects by scheme and consults IsLoopbackHost for plain http alone.
 */
#include "engine/http/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// One part of a parsed URL, or empty.
std::string Part(CURLU* url, CURLUPart part) {
    // curl_url_get allocates the text, so it is copied and then given back with curl_free.
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

// No name is looked up: apart from "localhost", a host name is refused even if it resolves to
// 127.0.0.1.
bool UrlPolicy::IsLoopbackHost(const std::string& hostText) {
    std::string host = Lower(hostText);
    if (host == "localhost") return true;
    // The URL parser keeps the brackets of an IPv6 host, which inet_pton does not accept.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        static const in6_addr loopback = IN6ADDR_LOOPBACK_INIT;
        return std::equal(std::begin(v6.s6_addr), std::end(v6.s6_addr), std::begin(loopback.s6_addr));
    }
    return false;
}

HttpError UrlPolicy::Check(const std::string& url) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // An address without a scheme fails here, as the flags ask for no default.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return HttpError::InvalidUrl;
    }
    const std::string scheme = Lower(Part(parsed.get(), CURLUPART_SCHEME));
    if (scheme == "https") return HttpError::None;
    if (scheme != "http") return HttpError::InvalidUrl;
    return IsLoopbackHost(Part(parsed.get(), CURLUPART_HOST)) ? HttpError::None : HttpError::InsecureUrl;
}

}  // namespace engine
