#pragma once
// JSON from outside (request and reply bodies, files, settings, packs) parsed within bounds on
// its size and nesting depth. The JSON library copies and compares values recursively, so a
// text nested tens of thousands deep overflows the stack; every parse of outside text goes
// through here, and a faster parser put in its place keeps the same bounds (CheckBounds).
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonBounds {
    // Far deeper than any of our formats nests, far shallower than the stack allows.
    static constexpr std::size_t DefaultMaxDepth = 64;
    static constexpr std::size_t DefaultMaxBytes = 16u << 20;

    // Nesting of arrays and objects: "[]" is depth 1, "[{}]" depth 2.
    std::size_t maxDepth = DefaultMaxDepth;
    std::size_t maxBytes = DefaultMaxBytes;
};

class BoundedJson {
  public:
    // Empty when the text keeps to the bounds, else why it does not. One pass, no allocation;
    // a text it passes nests no deeper than maxDepth as any JSON parser reads it.
    static std::optional<std::string> CheckBounds(std::string_view text, const JsonBounds& bounds = {});

    // The value, or empty with the reason in *error (an oversized or too deeply nested text, or
    // one that is not JSON, invalid UTF-8 inside a string included).
    [[nodiscard]] static std::optional<nlohmann::json> Parse(std::string_view text,
                                                             std::string* error = nullptr,
                                                             const JsonBounds& bounds = {});
    // The same, keeping the members of each object in the order of the text.
    [[nodiscard]] static std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view text,
                                                                            std::string* error = nullptr,
                                                                            const JsonBounds& bounds = {});
};

}  // namespace engine
