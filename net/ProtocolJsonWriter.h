#pragma once
// Writes a request body's JSON text straight into a string, in the protocol's text form (the
// same bytes as ProtocolJson::Write of the same values): compact, members in the order they are
// written, pure ASCII. Building a JSON tree first cost several times the cipher's own work.
//
//   ProtocolJsonWriter out;
//   out.BeginObject().Field("access_token", token).Field("score", score).EndObject();
//   std::string text = out.take();
//
// The caller keeps the nesting balanced; a member's key comes before its value.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfeast {

class ProtocolJsonWriter {
  public:
    ProtocolJsonWriter& BeginObject() { return Open('{'); }
    ProtocolJsonWriter& EndObject() { return Close('}'); }
    ProtocolJsonWriter& BeginArray() { return Open('['); }
    ProtocolJsonWriter& EndArray() { return Close(']'); }
    ProtocolJsonWriter& Key(std::string_view key);

    // Values: in an array, or after Key.
    ProtocolJsonWriter& Text(std::string_view text);
    // Null when there is none.
    ProtocolJsonWriter& OptionalText(const std::optional<std::string>& text);
    ProtocolJsonWriter& Int(int64_t value);
    ProtocolJsonWriter& Bool(bool value);
    ProtocolJsonWriter& Null();
    ProtocolJsonWriter& Value(const nlohmann::ordered_json& value);

    // A member: its key and its value.
    ProtocolJsonWriter& Field(std::string_view key, std::string_view text) { return Key(key).Text(text); }
    ProtocolJsonWriter& Field(std::string_view key, const char* text) { return Key(key).Text(text); }
    ProtocolJsonWriter& Field(std::string_view key, const std::string& text) {
        return Key(key).Text(std::string_view(text));
    }
    ProtocolJsonWriter& Field(std::string_view key, const std::optional<std::string>& text) {
        return Key(key).OptionalText(text);
    }
    ProtocolJsonWriter& Field(std::string_view key, bool value) { return Key(key).Bool(value); }
    template <std::integral T>
    requires(!std::same_as<T, bool>) ProtocolJsonWriter& Field(std::string_view key, T value) {
        return Key(key).Int(static_cast<int64_t>(value));
    }
    ProtocolJsonWriter& Field(std::string_view key, const nlohmann::ordered_json& value) {
        return Key(key).Value(value);
    }
    // An array of texts or of integers.
    ProtocolJsonWriter& Field(std::string_view key, const std::vector<std::string>& texts);
    ProtocolJsonWriter& Field(std::string_view key, const std::vector<int64_t>& values);

    void Reserve(std::size_t bytes) { text_.resize(std::max(text_.size(), bytes)); }
    std::string_view text() const { return {text_.data(), used_}; }
    // The text written; the writer starts again empty.
    std::string take();

  private:
    ProtocolJsonWriter& Open(char bracket);
    ProtocolJsonWriter& Close(char bracket);
    // The comma before a value or key that follows another in the same object or array.
    void Separate();
    void AppendString(std::string_view text);
    // Room for `bytes` more at the end of the text; writing through a pointer keeps the
    // writer close to a memory copy.
    char* Grow(std::size_t bytes);
    void Put(char c) { *Grow(1) = c; }
    void Put(std::string_view s) { std::memcpy(Grow(s.size()), s.data(), s.size()); }

    std::string text_;  // its first used_ bytes are written; the rest is room
    std::size_t used_ = 0;
    bool first_ = true;
    bool afterKey_ = false;
};

}  // namespace hexfeast
