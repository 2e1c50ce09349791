#pragma once
// The JSON text form of the protocol: compact, members in insertion order, pure ASCII (every
// code unit outside 32..126 escaped as \u with lowercase hex), invalid UTF-8 replaced.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace hexfeast {

class ProtocolJson {
  public:
    static std::string Write(const nlohmann::ordered_json& value);
    // None for text that is not JSON (including invalid UTF-8 inside strings) or that is larger or
    // nested deeper than engine::JsonBounds allows.
    [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view text);
};

}  // namespace hexfeast
