#include "net/ProtocolJson.h"

namespace hexfeast {

std::string ProtocolJson::Write(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::json> ProtocolJson::Parse(std::string_view text) {
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

}  // namespace hexfeast
