#include "net/ReplyReader.h"

#include <limits>

namespace hexfeast {

namespace {

// The member, or nullptr when it is absent or null.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) throw ReplyFormatError(std::string("reading \"") + key + "\" from a non-object");
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

const nlohmann::json& Present(const nlohmann::json& object, const char* key) {
    const nlohmann::json* value = Member(object, key);
    if (!value) throw ReplyFormatError(std::string("missing \"") + key + "\"");
    return *value;
}

[[noreturn]] void WrongType(const char* key, const char* expected) {
    throw ReplyFormatError(std::string("\"") + key + "\" is not " + expected);
}

}  // namespace

int64_t ReplyReader::AsInt(const Json& value, const char* what) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            WrongType(what, "a 64-bit integer");
        return static_cast<int64_t>(u);
    }
    if (!value.is_number_integer()) WrongType(what, "an integer");
    return value.get<int64_t>();
}

std::optional<std::string> ReplyReader::OptionalText(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) WrongType(key, "text");
    return value->get<std::string>();
}

int64_t ReplyReader::RequiredInt(const Json& object, const char* key) {
    return AsInt(Present(object, key), key);
}

int64_t ReplyReader::OptionalInt(const Json& object, const char* key, int64_t fallback) {
    const Json* value = Member(object, key);
    return value ? AsInt(*value, key) : fallback;
}

bool ReplyReader::RequiredBool(const Json& object, const char* key) {
    const Json& value = Present(object, key);
    if (!value.is_boolean()) WrongType(key, "a boolean");
    return value.get<bool>();
}

bool ReplyReader::OptionalBool(const Json& object, const char* key, bool fallback) {
    const Json* value = Member(object, key);
    if (!value) return fallback;
    if (!value->is_boolean()) WrongType(key, "a boolean");
    return value->get<bool>();
}

DateTime ReplyReader::RequiredDate(const Json& object, const char* key) {
    const Json& value = Present(object, key);
    if (!value.is_string()) WrongType(key, "text");
    const std::optional<DateTime> date = ServerDate::Parse(value.get_ref<const std::string&>());
    if (!date) WrongType(key, "a date");
    return *date;
}

DateTime ReplyReader::OptionalDate(const Json& object, const char* key) {
    return Member(object, key) ? RequiredDate(object, key) : ServerDate::MinValue();
}

std::vector<std::optional<std::string>> ReplyReader::OptionalTextList(const Json& object, const char* key) {
    std::vector<std::optional<std::string>> texts;
    const Json* array = OptionalArray(object, key);
    if (!array) return texts;
    for (const Json& element : *array) {
        if (element.is_null()) {
            texts.emplace_back();
        } else if (element.is_string()) {
            texts.emplace_back(element.get<std::string>());
        } else {
            WrongType(key, "a list of texts");
        }
    }
    return texts;
}

const nlohmann::json& ReplyReader::RequiredObject(const Json& object, const char* key) {
    const Json& value = Present(object, key);
    if (!value.is_object()) WrongType(key, "an object");
    return value;
}

const nlohmann::json* ReplyReader::OptionalObject(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (value && !value->is_object()) WrongType(key, "an object");
    return value;
}

const nlohmann::json& ReplyReader::RequiredArray(const Json& object, const char* key) {
    const Json& value = Present(object, key);
    if (!value.is_array()) WrongType(key, "an array");
    return value;
}

const nlohmann::json* ReplyReader::OptionalArray(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (value && !value->is_array()) WrongType(key, "an array");
    return value;
}

}  // namespace hexfeast
