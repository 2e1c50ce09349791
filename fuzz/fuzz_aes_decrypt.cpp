// Decryption of outside text and bytes: never crashes, and whatever decrypts encrypts back to
// the same input (the cipher is deterministic under one key and IV).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/CipherUtil.h"

namespace {
constexpr std::string_view kKey = "hexfeast-test-k1";
constexpr std::string_view kIv = "hexfeast-test-iv";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const hexfeast::CipherUtil cipher = *hexfeast::CipherUtil::Create(kKey, kIv);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto plain = cipher.Decrypt(input)) {
        if (cipher.Encrypt(*plain) != input) std::abort();
    }
    if (const auto plain = hexfeast::CipherUtil::DecryptBytes(input, kKey, kIv)) {
        if (hexfeast::CipherUtil::EncryptBytes(*plain, kKey, kIv) != input) std::abort();
    }
    return 0;
}
