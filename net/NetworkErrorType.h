#pragma once
#include <cstdint>

namespace hexfeast {

enum class NetworkErrorType : int32_t {
    // The server answered with a status other than 200 or a short body; also the initial value.
    HttpError = 0,
    // The server answered 200 but the decrypted body is empty (or could not be decoded at all).
    ServerError = 1,
    // No response at all: no connection, time-out, transport error.
    NoConnection = 2,
    // Never produced by the transport.
    Unknown = 3,
};

}  // namespace hexfeast
