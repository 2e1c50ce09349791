#include "profile/ProfileFile.h"

#include "net/ProtocolJson.h"

namespace hexfeast {

std::string ProfileFile::Encode(const CipherUtil& cipher, const nlohmann::ordered_json& table) {
    return cipher.Encrypt(ProtocolJson::Write(table));
}

std::optional<nlohmann::ordered_json> ProfileFile::Decode(const CipherUtil& cipher, std::string_view bytes) {
    const std::optional<std::string> text = cipher.Decrypt(bytes);
    if (!text) return std::nullopt;
    // Parsed without exceptions; invalid UTF-8 inside a string is a parse error too.
    nlohmann::ordered_json table = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (table.is_discarded() || !table.is_object()) return std::nullopt;
    return table;
}

}  // namespace hexfeast
