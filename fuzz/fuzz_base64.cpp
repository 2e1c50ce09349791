// Strict Base64 decoding of outside text: never crashes, and what it accepts is canonical, so
// encoding the result gives the input back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto bytes = hexfeast::Base64::Decode(text)) {
        if (hexfeast::Base64::Encode(*bytes) != text) std::abort();
    }
    if (hexfeast::Base64::Decode(hexfeast::Base64::Encode(text)) != text) std::abort();
    return 0;
}
