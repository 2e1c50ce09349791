#pragma once
// A read-only view of one JSON value of a reply: either a value of a JSON library tree, or a
// value of a reply text parsed by ReplyDocument (kept as the parser's own flat form, so a reply
// is read without building a tree). The record readers (ReplyReader) read both alike.
//
// A view is small and copied by value; it is valid while the tree or the ReplyDocument it came
// from lives.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexfeast {

class ReplyValue {
  public:
    enum class Type : uint8_t { Null, Bool, Int, Unsigned, Double, Text, Array, Object };

    // Implicit: records are read from trees (tests, stored profile tables) as from reply texts.
    ReplyValue(const nlohmann::json& tree) : tree_(&tree) {}

    Type type() const { return tree_ ? TreeType() : domType_; }
    // Type tests named as the JSON library names them, so one reader reads both.
    bool is_null() const { return type() == Type::Null; }
    bool is_object() const { return type() == Type::Object; }
    bool is_array() const { return type() == Type::Array; }
    bool is_string() const { return type() == Type::Text; }
    bool is_boolean() const { return type() == Type::Bool; }
    // Either integer type, as the library has it.
    bool is_number_integer() const { return type() == Type::Int || type() == Type::Unsigned; }
    bool is_number_unsigned() const { return type() == Type::Unsigned; }

    // The value as bool, int64_t, uint64_t or std::string; the caller has tested the type.
    template <typename T>
    T get() const;

    // Objects: the member of that key, none when absent. When a key occurs more than once the
    // last one counts, as the JSON library's tree keeps it (a parsed text knows whether it
    // repeats any key, so most look-ups stop at the first match).
    std::optional<ReplyValue> find(std::string_view key) const;

    // Arrays: the elements in order.
    class Iterator {
      public:
        ReplyValue operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const;

      private:
        friend class ReplyValue;
        const nlohmann::json* tree_ = nullptr;
        alignas(8) unsigned char dom_[16] = {};
        bool repeatedKeys_ = false;
    };
    Iterator begin() const;
    Iterator end() const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    ReplyValue front() const { return *begin(); }

  private:
    friend class ReplyDocument;
    ReplyValue() = default;
    // A value of a parsed text: the parser's element, and whether its text repeats a key in
    // any object.
    static ReplyValue OfElement(const void* element, bool repeatedKeys);
    Type TreeType() const;

    // Exactly one of the two is set: a tree value, or the parser's element (its bytes).
    const nlohmann::json* tree_ = nullptr;
    alignas(8) unsigned char dom_[16] = {};
    Type domType_ = Type::Null;
    bool repeatedKeys_ = false;
    // Objects of a parsed text: where the next look-up starts (an iterator's bytes).
    mutable bool cursorSet_ = false;
    alignas(8) mutable unsigned char cursor_[16] = {};
};

template <>
bool ReplyValue::get<bool>() const;
template <>
int64_t ReplyValue::get<int64_t>() const;
template <>
uint64_t ReplyValue::get<uint64_t>() const;
template <>
std::string ReplyValue::get<std::string>() const;

}  // namespace hexfeast
