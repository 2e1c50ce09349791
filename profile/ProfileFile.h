#pragma once
// The form of the two profile files: the table as one compact JSON object (members in the
// table's order), enciphered by CipherUtil into Base64 text, whose bytes are the whole file.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "net/CipherUtil.h"

namespace hexfeast {

class ProfileFile {
  public:
    static std::string Encode(const CipherUtil& cipher, const nlohmann::ordered_json& table);
    // The table, in the file's member order; none for bytes that are not the Base64 of an
    // enciphered JSON object.
    [[nodiscard]] static std::optional<nlohmann::ordered_json> Decode(const CipherUtil& cipher,
                                                                      std::string_view bytes);
};

}  // namespace hexfeast
