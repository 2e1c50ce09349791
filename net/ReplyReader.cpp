/*
 * Reads typed fields out of JSON objects by key and reports a mismatch as a ReplyFormatError that
 * names the key. A keyed read goes through Member, where an explicit null counts as absent;
 * required reads add Present, which throws when nothing was found. The type is checked before the
 * value is converted. The same bodies serve reply views and ordered library trees, and FieldAccess
 * decides whether a value is handed on as a view or a reference.
 */
#include "net/ReplyReader.h"

#include <limits>

namespace hexfeast {

namespace {

// The member, or none when it is absent or null.
template <typename Json>
typename FieldAccess<Json>::Maybe Member(const Json& object, const char* key) {
    // Checked even for optional keys. A library tree's find reports a key as absent on a
    // non-object, so without this test an array or a text in the object's place would read as an
    // object whose optional fields were left out.
    if (!object.is_object()) throw ReplyFormatError(std::string("reading \"") + key + "\" from a non-object");
    auto value = FieldAccess<Json>::Find(object, key);
    if (value && value->is_null()) return {};
    return value;
}

// For a library tree the result is a reference into the object and lives only as long as that
// tree; for a ReplyValue it is a view returned by value.
template <typename Json>
typename FieldAccess<Json>::Value Present(const Json& object, const char* key) {
    const auto value = Member(object, key);
    if (!value) throw ReplyFormatError(std::string("missing \"") + key + "\"");
    return *value;
}

// Being noreturn, it lets callers go on as if the check had passed. The message completes to, say,
// "rank" is not an integer.
[[noreturn]] void WrongType(const char* key, const char* expected) {
    throw ReplyFormatError(std::string("\"") + key + "\" is not " + expected);
}

// Objects and arrays: the containers a reply nests.
enum class Container { Object, Array };

template <typename Json>
void CheckContainer(const Json& value, Container kind, const char* key) {
    if (kind == Container::Object ? !value.is_object() : !value.is_array())
        WrongType(key, kind == Container::Object ? "an object" : "an array");
}

template <typename Json>
typename FieldAccess<Json>::Value PresentContainer(const Json& object, const char* key, Container kind) {
    typename FieldAccess<Json>::Value value = Present(object, key);
    CheckContainer(value, kind, key);
    return value;
}

template <typename Json>
typename FieldAccess<Json>::Maybe MemberContainer(const Json& object, const char* key, Container kind) {
    typename FieldAccess<Json>::Maybe value = Member(object, key);
    if (value) CheckContainer(*value, kind, key);
    return value;
}

}  // namespace

template <typename JsonT>
int64_t FieldReader<JsonT>::AsInt(const Json& value, const char* what) {
    // Unsigned comes first because a library tree also answers true to is_number_integer for
    // unsigned numbers, and a plain get<int64_t> would wrap large ones. 9223372036854775807
    // passes; 9223372036854775808 throws instead of turning negative.
    if (value.is_number_unsigned()) {
        const auto u = value.template get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            WrongType(what, "a 64-bit integer");
        return static_cast<int64_t>(u);
    }
    // A fraction is refused even when whole: 7.0 throws, while -7 passes.
    if (!value.is_number_integer()) WrongType(what, "an integer");
    return value.template get<int64_t>();
}

template <typename JsonT>
std::optional<std::string> FieldReader<JsonT>::OptionalText(const Json& object, const char* key) {
    const Maybe value = Member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) WrongType(key, "text");
    return value->template get<std::string>();
}

template <typename JsonT>
std::string FieldReader<JsonT>::RequiredText(const Json& object, const char* key) {
    const Value value = Present(object, key);
    if (!value.is_string()) WrongType(key, "text");
    return value.template get<std::string>();
}

template <typename JsonT>
int64_t FieldReader<JsonT>::RequiredInt(const Json& object, const char* key) {
    return AsInt(Present(object, key), key);
}

template <typename JsonT>
int64_t FieldReader<JsonT>::OptionalInt(const Json& object, const char* key, int64_t fallback) {
    const Maybe value = Member(object, key);
    return value ? AsInt(*value, key) : fallback;
}

template <typename JsonT>
bool FieldReader<JsonT>::RequiredBool(const Json& object, const char* key) {
    const Value value = Present(object, key);
    if (!value.is_boolean()) WrongType(key, "a boolean");
    return value.template get<bool>();
}

template <typename JsonT>
bool FieldReader<JsonT>::OptionalBool(const Json& object, const char* key, bool fallback) {
    const Maybe value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) WrongType(key, "a boolean");
    return value->template get<bool>();
}

template <typename JsonT>
DateTime FieldReader<JsonT>::RequiredDate(const Json& object, const char* key) {
    const Value value = Present(object, key);
    if (!value.is_string()) WrongType(key, "text");
    const std::optional<DateTime> date = ServerDate::Parse(value.template get<std::string>());
    if (!date) WrongType(key, "a date");
    return *date;
}

template <typename JsonT>
DateTime FieldReader<JsonT>::OptionalDate(const Json& object, const char* key) {
    // The first lookup only tells present from absent, so a wrong type or an unreadable text still
    // throws in RequiredDate.
    return Member(object, key) ? RequiredDate(object, key) : ServerDate::MinValue();
}

template <typename JsonT>
std::vector<std::optional<std::string>> FieldReader<JsonT>::OptionalTextList(const Json& object,
                                                                             const char* key) {
    std::vector<std::optional<std::string>> texts;
    const Maybe array = OptionalArray(object, key);
    if (!array) return texts;
    for (const Json& element : *array) {
        if (element.is_null()) {
            // A null keeps its place: ["a", null, "b"] gives three entries with an empty one in
            // the middle.
            texts.emplace_back();
        } else if (element.is_string()) {
            texts.emplace_back(element.template get<std::string>());
        } else {
            WrongType(key, "a list of texts");
        }
    }
    return texts;
}

template <typename JsonT>
typename FieldReader<JsonT>::Value FieldReader<JsonT>::RequiredObject(const Json& object, const char* key) {
    return PresentContainer(object, key, Container::Object);
}

template <typename JsonT>
typename FieldReader<JsonT>::Maybe FieldReader<JsonT>::OptionalObject(const Json& object, const char* key) {
    return MemberContainer(object, key, Container::Object);
}

template <typename JsonT>
typename FieldReader<JsonT>::Value FieldReader<JsonT>::RequiredArray(const Json& object, const char* key) {
    return PresentContainer(object, key, Container::Array);
}

template <typename JsonT>
typename FieldReader<JsonT>::Maybe FieldReader<JsonT>::OptionalArray(const Json& object, const char* key) {
    return MemberContainer(object, key, Container::Array);
}

// The member bodies live in this file, so a further JSON form needs its own instantiation here, or
// its calls do not link.
template class FieldReader<ReplyValue>;
template class FieldReader<nlohmann::ordered_json>;

}  // namespace hexfeast
