#include "net/CipherUtil.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "net/Base64.h"

namespace hexfeast {

namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// Setting up a context and looking the cipher up cost more than ciphering a short reply, so each
// thread keeps one context, and each call only keys it afresh. Calls still interleave freely
// (one runs to its end before the next starts on a thread), and the server's threads each have
// their own.
EVP_CIPHER_CTX* ThreadContext() {
    thread_local Context ctx(EVP_CIPHER_CTX_new());
    return ctx.get();
}

const EVP_CIPHER* Aes128Cbc() {
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    return cipher;
}

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::optional<std::string> Run(bool encrypt, std::string_view data, std::string_view key,
                               std::string_view iv) {
    if (key.size() != CipherUtil::KeySize || iv.size() != CipherUtil::BlockSize) return std::nullopt;
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - CipherUtil::BlockSize) {
        return std::nullopt;
    }
    EVP_CIPHER_CTX* ctx = ThreadContext();
    if (!ctx || !Aes128Cbc()) return std::nullopt;
    // PKCS7 padding is OpenSSL's default for CBC. A context that has the cipher keeps it.
    const EVP_CIPHER* cipher = EVP_CIPHER_CTX_get0_cipher(ctx) ? nullptr : Aes128Cbc();
    if (EVP_CipherInit_ex2(ctx, cipher, Bytes(key), Bytes(iv), encrypt ? 1 : 0, nullptr) != 1) {
        return std::nullopt;
    }
    std::string out(data.size() + CipherUtil::BlockSize, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx, dst, &written, Bytes(data), static_cast<int>(data.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    // A zero result here is bad padding or a partial block: a failure, never an empty success.
    if (EVP_CipherFinal_ex(ctx, dst + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

CipherUtil::CipherUtil(std::string keyText, std::string ivText)
    : cipherKeyText(std::move(keyText)), cipherIvText(std::move(ivText)) {}

std::optional<CipherUtil> CipherUtil::Create(std::string_view keyText, std::string_view ivText) {
    if (keyText.size() != KeySize || ivText.size() != BlockSize) return std::nullopt;
    return CipherUtil(std::string(keyText), std::string(ivText));
}

std::string CipherUtil::Encrypt(std::string_view plain) const {
    // Cannot fail: the key and IV were checked when this object was made.
    return Base64::Encode(EncryptBytes(plain, cipherKeyText, cipherIvText).value_or(std::string{}));
}

std::optional<std::string> CipherUtil::Decrypt(std::string_view base64) const {
    const std::optional<std::string> cipherText = Base64::Decode(base64);
    if (!cipherText || cipherText->empty() || cipherText->size() % BlockSize != 0) return std::nullopt;
    return DecryptBytes(*cipherText, cipherKeyText, cipherIvText);
}

std::optional<std::string> CipherUtil::EncryptBytes(std::string_view data, std::string_view key,
                                                    std::string_view iv) {
    return Run(true, data, key, iv);
}

std::optional<std::string> CipherUtil::DecryptBytes(std::string_view data, std::string_view key,
                                                    std::string_view iv) {
    return Run(false, data, key, iv);
}

}  // namespace hexfeast
