#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) over OpenSSL.
#include <optional>
#include <string>
#include <string_view>

namespace hexfeast {

class Base64 {
  public:
    static std::string Encode(std::string_view bytes);

    // Strict: the length must be a multiple of 4, only alphabet characters, at most two "=" and
    // only at the end, and the unused bits of the last group zero. Whitespace and line breaks
    // are rejected, so one byte sequence has exactly one accepted text.
    [[nodiscard]] static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace hexfeast
