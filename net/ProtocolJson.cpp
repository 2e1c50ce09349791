/*
 * Wraps the JSON library's writer and the engine's bounded parser.
 */
#include "net/ProtocolJson.h"

#include "engine/storage/BoundedJson.h"

namespace hexfeast {

std::string ProtocolJson::Write(const nlohmann::ordered_json& value) {
    // Indent -1 means compact, true escapes non-ASCII, and replace avoids a throw on invalid
    // UTF-8.
    return value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::json> ProtocolJson::Parse(std::string_view text) {
    return engine::BoundedJson::Parse(text);
}

}  // namespace hexfeast
