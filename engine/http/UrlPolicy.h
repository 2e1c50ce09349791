#pragma once
// Which addresses the HTTP client may reach: https anywhere (certificates verified), plain http
// only on the loopback interface (127.0.0.0/8, ::1, localhost), nothing else.
#include <string>

#include "engine/http/HttpRequest.h"

namespace engine {

class UrlPolicy {
  public:
    // HttpError::None when the address may be requested.
    static HttpError Check(const std::string& url);
    static bool IsLoopbackHost(const std::string& host);
};

}  // namespace engine
