#include "engine/storage/BoundedJson.h"

namespace engine {
namespace {

template <class Json>
std::optional<Json> ParseWithin(std::string_view text, std::string* error, const JsonBounds& bounds) {
    if (auto why = BoundedJson::CheckBounds(text, bounds)) {
        if (error) *error = std::move(*why);
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const typename Json::parse_error& e) {
        // The library's own text quotes the input; the position is enough and stays short.
        if (error) *error = "not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return std::nullopt;
    } catch (const typename Json::exception&) {
        // A number beyond the range of a double ("1e999") is the library's out-of-range error.
        if (error) *error = "not valid JSON (a number out of range)";
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> BoundedJson::CheckBounds(std::string_view text, const JsonBounds& bounds) {
    if (text.size() > bounds.maxBytes) {
        return "JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
               std::to_string(bounds.maxBytes);
    }
    // Brackets count only outside strings, read as the parser reads them; where the text is not
    // JSON the parser stops no later than this scan does, so it never nests deeper.
    std::size_t depth = 0;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < size && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > bounds.maxDepth)
                return "JSON text nested deeper than " + std::to_string(bounds.maxDepth) + " levels";
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

std::optional<nlohmann::json> BoundedJson::Parse(std::string_view text, std::string* error,
                                                 const JsonBounds& bounds) {
    return ParseWithin<nlohmann::json>(text, error, bounds);
}

std::optional<nlohmann::ordered_json> BoundedJson::ParseOrdered(std::string_view text, std::string* error,
                                                                const JsonBounds& bounds) {
    return ParseWithin<nlohmann::ordered_json>(text, error, bounds);
}

}  // namespace engine
