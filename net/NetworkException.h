#pragma once
// A failure record, carried inside a reply or posted on the network-error notification. Not a
// C++ exception: it is never thrown.
#include <cstdint>
#include <optional>
#include <string>

#include "net/NetworkErrorType.h"

namespace hexfeast {

struct NetworkException {
    NetworkErrorType errorType = NetworkErrorType::HttpError;
    // The HTTP status for a transport HttpError, the envelope's "status" for a server failure.
    int64_t errorCode = 0;
    std::optional<std::string> errorMsg;
};

}  // namespace hexfeast
