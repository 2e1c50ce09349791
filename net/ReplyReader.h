#pragma once
// Typed reads of protocol objects by exact key: the client's reply records and the local server's
// request handling share them. A required key that is missing (or null), or any read key of
// another JSON type, throws ReplyFormatError; the envelope decoder and the server's action
// handler turn that into a failure result, so the exception never leaves the protocol code.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/ReplyValue.h"
#include "net/ServerDate.h"

namespace hexfeast {

class ReplyFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How a reader holds a value it hands out: a JSON library tree's own values by reference, and
// the views of a parsed reply text by value.
template <typename JsonT>
struct FieldAccess {
    using Value = const JsonT&;
    using Maybe = const JsonT*;  // nullptr when absent
    static Maybe Find(const JsonT& object, const char* key) {
        const auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
};
template <>
struct FieldAccess<ReplyValue> {
    using Value = ReplyValue;
    using Maybe = std::optional<ReplyValue>;
    static Maybe Find(const ReplyValue& object, const char* key) { return object.find(key); }
};

// For every form of JSON: the client reads replies as views of their parsed text (ReplyValue, which
// also views trees), the server keeps the key order of requests (nlohmann::ordered_json).
template <typename JsonT>
class FieldReader {
  public:
    using Json = JsonT;
    using Value = typename FieldAccess<JsonT>::Value;
    using Maybe = typename FieldAccess<JsonT>::Maybe;

    // Absent or null gives none; a value that is not text is an error.
    static std::optional<std::string> OptionalText(const Json& object, const char* key);
    static std::string RequiredText(const Json& object, const char* key);
    // A JSON integer (not a decimal fraction) that fits a signed 64-bit value.
    static int64_t RequiredInt(const Json& object, const char* key);
    // Absent or null gives the fallback.
    static int64_t OptionalInt(const Json& object, const char* key, int64_t fallback);
    static bool RequiredBool(const Json& object, const char* key);
    static bool OptionalBool(const Json& object, const char* key, bool fallback);
    static Value RequiredObject(const Json& object, const char* key);
    // Absent or null gives none.
    static Maybe OptionalObject(const Json& object, const char* key);
    static Value RequiredArray(const Json& object, const char* key);
    // Absent or null gives none.
    static Maybe OptionalArray(const Json& object, const char* key);

    // A server date text that must parse.
    static DateTime RequiredDate(const Json& object, const char* key);
    // Absent or null gives the smallest date; a text that does not parse is an error.
    static DateTime OptionalDate(const Json& object, const char* key);

    // Absent or null gives an empty list; each element must be text or null (kept as none).
    static std::vector<std::optional<std::string>> OptionalTextList(const Json& object, const char* key);

    static int64_t AsInt(const Json& value, const char* what);

    // One record per element, in array order; every element must be an object.
    template <typename T>
    static std::vector<T> Records(const Json& array, const char* key) {
        std::vector<T> records;
        records.reserve(array.size());
        for (const Json& element : array) {
            if (!element.is_object())
                throw ReplyFormatError(std::string("element of \"") + key + "\" is not an object");
            records.emplace_back(element);
        }
        return records;
    }
    template <typename T>
    static std::vector<T> RequiredRecords(const Json& object, const char* key) {
        return Records<T>(RequiredArray(object, key), key);
    }
};

extern template class FieldReader<ReplyValue>;
extern template class FieldReader<nlohmann::ordered_json>;

using ReplyReader = FieldReader<ReplyValue>;

}  // namespace hexfeast
