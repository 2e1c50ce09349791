#include "net/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <limits>

namespace hexfeast {

namespace {

// Value of each alphabet character; 0xff for every other byte.
constexpr std::array<unsigned char, 256> kSextets = [] {
    std::array<unsigned char, 256> table{};
    table.fill(0xff);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (unsigned char v = 0; v < 64; ++v) table[static_cast<unsigned char>(alphabet[v])] = v;
    return table;
}();

int SextetOf(char c) {
    const unsigned char v = kSextets[static_cast<unsigned char>(c)];
    return v == 0xff ? -1 : v;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.empty()) return std::string{};
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t dataChars = text.size() - padding;
    // One test at the end rather than a branch per character: 0xff marks every other byte.
    unsigned char seen = 0;
    for (std::size_t i = 0; i < dataChars; ++i) seen |= kSextets[static_cast<unsigned char>(text[i])];
    if (seen & 0xc0) return std::nullopt;
    // The bits behind the last data character that do not make a whole byte must be zero.
    if (padding == 1 && (SextetOf(text[dataChars - 1]) & 0x03) != 0) return std::nullopt;
    if (padding == 2 && (SextetOf(text[dataChars - 1]) & 0x0f) != 0) return std::nullopt;

    std::string out(text.size() / 4 * 3, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0 || static_cast<std::size_t>(written) != out.size()) return std::nullopt;
    // EVP_DecodeBlock counts the zero bytes that stand for "=" padding.
    out.resize(out.size() - padding);
    return out;
}

}  // namespace hexfeast
