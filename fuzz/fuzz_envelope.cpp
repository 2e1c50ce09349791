// The envelope decoder with every reply reader. Input: an action name, a line break, then the
// decrypted envelope text. Every outcome must be a record or a failure, never both or neither.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/EnvelopeDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const hexfeast::DecodedEnvelope decoded =
        hexfeast::EnvelopeDecoder::DecodeJson(input.substr(0, newline), input.substr(newline + 1));
    if (decoded.ok() != (decoded.reply != nullptr)) std::abort();
    if (decoded.reply && decoded.reply->hasException() != decoded.exception.has_value()) std::abort();
    return 0;
}
