#pragma once
// The text cipher of the server protocol and of the profile files: AES-128-CBC with PKCS7
// padding under a fixed key and IV, wrapped in standard Base64. Deterministic by design: both
// ends share the pair, so the same text always gives the same Base64 text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hexfeast {

class CipherUtil {
  public:
    static constexpr std::size_t KeySize = 16;
    static constexpr std::size_t BlockSize = 16;

    // The key and IV are deployment settings handed in by the caller; their UTF-8 bytes must be
    // exactly 16 each (OpenSSL would otherwise read past a short key). None when they are not.
    static std::optional<CipherUtil> Create(std::string_view keyText, std::string_view ivText);

    std::string Encrypt(std::string_view plain) const;
    // None for text that is not strict Base64, whose length is not a whole number of blocks,
    // or whose padding does not check out.
    [[nodiscard]] std::optional<std::string> Decrypt(std::string_view base64) const;

    // Calls interleave freely, also from several threads. None on a key or IV that
    // is not 16 bytes, and on any OpenSSL failure (for decryption: bad length, bad padding).
    static std::optional<std::string> EncryptBytes(std::string_view data, std::string_view key,
                                                   std::string_view iv);
    [[nodiscard]] static std::optional<std::string> DecryptBytes(std::string_view data, std::string_view key,
                                                                 std::string_view iv);

  private:
    CipherUtil(std::string keyText, std::string ivText);

    std::string cipherKeyText;
    std::string cipherIvText;
};

}  // namespace hexfeast
