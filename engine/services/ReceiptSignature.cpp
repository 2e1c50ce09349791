/*
 * Sign computes the HMAC and turns it into Base64 text; Verify signs the data again and compares
 * the two texts, so a signature must match byte for byte, padding included.
 */
#include "engine/services/ReceiptSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <vector>

namespace engine {

std::string ReceiptSignature::Sign(std::string_view key, std::string_view data) {
    if (key.empty()) return {};
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLength = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), mac, &macLength))
        return {};
    // Base64 makes 4 characters of every 3 bytes begun, and EVP_EncodeBlock adds a zero byte: a
    // 32-byte MAC needs 4 * 11 + 1 = 45, of which 44 are returned.
    std::vector<unsigned char> text(4 * ((macLength + 2) / 3) + 1);
    const int written = EVP_EncodeBlock(text.data(), mac, static_cast<int>(macLength));
    return std::string(reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(written));
}

bool ReceiptSignature::Verify(std::string_view key, std::string_view data, std::string_view signature) {
    if (key.empty() || signature.empty()) return false;
    const std::string expected = Sign(key, data);
    // Sizes are compared first because CRYPTO_memcmp reads the same length from both texts.
    return !expected.empty() && expected.size() == signature.size() &&
           CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

}  // namespace engine
