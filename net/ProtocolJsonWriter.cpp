/*
 * Appends JSON tokens to a growing buffer without building a tree. Keys, values and opening
 * brackets pass through Separate, which decides on the comma from two flags, first_ and afterKey_,
 * so no stack of open containers is kept. Bytes are written through Put into room handed out by
 * Grow. Strings take a fast path when they need no escapes and go to ProtocolJson when they hold
 * bytes beyond ASCII.
 */
#include "net/ProtocolJsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "net/ProtocolJson.h"

namespace hexfeast {

// Doubling keeps the number of reallocations low: with 90 of 100 bytes used, a request for 30
// resizes to 200. The returned pointer holds only until the next call, which may move the buffer.
char* ProtocolJsonWriter::Grow(std::size_t bytes) {
    if (used_ + bytes > text_.size()) text_.resize(std::max(2 * text_.size(), used_ + bytes));
    char* at = text_.data() + used_;
    used_ += bytes;
    return at;
}

std::string ProtocolJsonWriter::take() {
    // Cuts off the spare room, which would otherwise end up in the result.
    text_.resize(used_);
    used_ = 0;
    return std::move(text_);
}

// For {"a":1,"b":2}, key a finds first_ set and writes no comma, the 1 consumes afterKey_, and key
// b finds both flags clear and writes one.
void ProtocolJsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
    } else if (!first_) {
        Put(',');
    }
    first_ = false;
}

ProtocolJsonWriter& ProtocolJsonWriter::Open(char bracket) {
    Separate();
    Put(bracket);
    first_ = true;
    return *this;
}

// The closed container is itself an element of the one around it, so clearing first_ gives the
// next sibling its comma, even after an empty container.
ProtocolJsonWriter& ProtocolJsonWriter::Close(char bracket) {
    Put(bracket);
    first_ = false;
    return *this;
}

ProtocolJsonWriter& ProtocolJsonWriter::Key(std::string_view key) {
    Separate();
    AppendString(key);
    Put(':');
    afterKey_ = true;
    return *this;
}

ProtocolJsonWriter& ProtocolJsonWriter::Text(std::string_view text) {
    Separate();
    AppendString(text);
    return *this;
}

ProtocolJsonWriter& ProtocolJsonWriter::OptionalText(const std::optional<std::string>& text) {
    return text ? Text(std::string_view(*text)) : Null();
}

ProtocolJsonWriter& ProtocolJsonWriter::Int(int64_t value) {
    Separate();
    // The longest int64_t, sign included, takes 20 characters, so the conversion cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    return *this;
}

ProtocolJsonWriter& ProtocolJsonWriter::Bool(bool value) {
    Separate();
    Put(value ? "true" : "false");
    return *this;
}

ProtocolJsonWriter& ProtocolJsonWriter::Null() {
    Separate();
    Put("null");
    return *this;
}

ProtocolJsonWriter& ProtocolJsonWriter::Value(const nlohmann::ordered_json& value) {
    Separate();
    Put(ProtocolJson::Write(value));
    return *this;
}

ProtocolJsonWriter& ProtocolJsonWriter::Field(std::string_view key, const std::vector<std::string>& texts) {
    Key(key).BeginArray();
    for (const std::string& t : texts) Text(std::string_view(t));
    return EndArray();
}

ProtocolJsonWriter& ProtocolJsonWriter::Field(std::string_view key, const std::vector<int64_t>& values) {
    Key(key).BeginArray();
    for (int64_t v : values) Int(v);
    return EndArray();
}

void ProtocolJsonWriter::AppendString(std::string_view text) {
    // How each byte is written: 0 as it is, 'u' as \u00XX, another letter after a backslash,
    // and 'x' for a byte beyond ASCII.
    static constexpr std::array<char, 256> kEscape = [] {
        std::array<char, 256> table{};
        for (int c = 0; c < 0x20; ++c) table[c] = 'u';
        table['\b'] = 'b', table['\f'] = 'f', table['\n'] = 'n', table['\r'] = 'r', table['\t'] = 't';
        table['"'] = '"', table['\\'] = '\\', table[0x7f] = 'u';
        for (int c = 0x80; c < 0x100; ++c) table[c] = 'x';
        return table;
    }();
    static constexpr char kHex[] = "0123456789abcdef";

    // Finds the first byte that needs attention; when there is none, the text is copied in one
    // piece.
    std::size_t i = 0;
    while (i < text.size() && kEscape[static_cast<unsigned char>(text[i])] == 0) ++i;
    if (i == text.size()) {
        Put('"');
        Put(text);
        Put('"');
        return;
    }
    // This scan must finish before the opening quote is written, since the library writes the
    // whole string with its own quotes. Bytes before i are already known to be plain.
    for (std::size_t j = i; j < text.size(); ++j) {
        if (kEscape[static_cast<unsigned char>(text[j])] == 'x') {
            // Text beyond ASCII needs UTF-8 decoding and the replacement of invalid sequences:
            // the JSON library's own writer does that, byte for byte as everywhere else.
            Put(ProtocolJson::Write(nlohmann::ordered_json(std::string(text))));
            return;
        }
    }
    Put('"');
    Put(text.substr(0, i));
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const char e = kEscape[c];
        if (e == 0) {
            Put(static_cast<char>(c));
        } else if (e == 'u') {
            const char u[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]};
            Put(std::string_view(u, sizeof u));
        } else {
            Put('\\');
            Put(e);
        }
    }
    Put('"');
}

}  // namespace hexfeast
