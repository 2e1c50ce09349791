#include "profile/ProfileFile.h"

#include "engine/storage/BoundedJson.h"
#include "net/ProtocolJson.h"

namespace hexfeast {

std::string ProfileFile::Encode(const CipherUtil& cipher, const nlohmann::ordered_json& table) {
    return cipher.Encrypt(ProtocolJson::Write(table));
}

std::optional<nlohmann::ordered_json> ProfileFile::Decode(const CipherUtil& cipher, std::string_view bytes) {
    const std::optional<std::string> text = cipher.Decrypt(bytes);
    if (!text) return std::nullopt;
    // Invalid UTF-8 inside a string is a parse error too.
    auto table = engine::BoundedJson::ParseOrdered(*text);
    if (!table || !table->is_object()) return std::nullopt;
    return table;
}

}  // namespace hexfeast
