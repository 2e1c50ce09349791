/*
 * Reads typed settings of one component out of JSON and gathers the first problem met. The getters
 * go through Find, return the fallback for an absent key, and on a wrong type call Fail and carry
 * on, so a factory can read all its settings and look at error() once at the end. The settings and
 * the asset table are held by reference and must outlive this object.
 */
#include "engine/bundle/TemplateProperties.h"

namespace engine {

const nlohmann::json* TemplateProperties::Find(const char* key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? nullptr : &*it;
}

// Only the first reason is kept; later ones are dropped.
void TemplateProperties::Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
}

std::string TemplateProperties::Text(const char* key, std::string fallback) {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        Fail(std::string("\"") + key + "\" is not a text");
        return fallback;
    }
    return v->get<std::string>();
}

float TemplateProperties::Number(const char* key, float fallback) {
    const auto* v = Find(key);
    if (!v) return fallback;
    // Whole numbers are accepted as well, so 2 reads as 2.0.
    if (!v->is_number()) {
        Fail(std::string("\"") + key + "\" is not a number");
        return fallback;
    }
    return v->get<float>();
}

int TemplateProperties::Integer(const char* key, int fallback) {
    const auto* v = Find(key);
    if (!v) return fallback;
    // A number written with a fraction is refused even when it is whole, such as 3.0. The range is
    // tested at 64 bits, before narrowing: 2147483648 is one above INT32_MAX and fails.
    if (!v->is_number_integer() || v->get<int64_t>() < INT32_MIN || v->get<int64_t>() > INT32_MAX) {
        Fail(std::string("\"") + key + "\" is not a 32-bit integer");
        return fallback;
    }
    return v->get<int>();
}

bool TemplateProperties::Flag(const char* key, bool fallback) {
    const auto* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Fail(std::string("\"") + key + "\" is not true or false");
        return fallback;
    }
    return v->get<bool>();
}

Color TemplateProperties::Colour(const char* key, Color fallback) {
    const auto* v = Find(key);
    if (!v) return fallback;
    // A value that is not a string and a string that is not a colour both end up absent, and share
    // one error.
    const auto colour = v->is_string() ? Color::FromHex(v->get<std::string>()) : std::nullopt;
    if (!colour) {
        Fail(std::string("\"") + key + "\" is not a colour (RRGGBB or RRGGBBAA)");
        return fallback;
    }
    return *colour;
}

AssetPtr TemplateProperties::AssetSetting(const char* key, const char* kind) {
    const auto* v = Find(key);
    if (!v) return nullptr;
    // Anything but an object with the single key "asset" and a string value gives an empty name,
    // which the test below refuses.
    const auto name = v->is_object() && v->size() == 1 && v->contains("asset") && (*v)["asset"].is_string()
                          ? (*v)["asset"].get<std::string>()
                          : std::string();
    auto it = assets_.find(name);
    // The kind test is what permits the unchecked static cast in Asset<T>.
    if (name.empty() || it == assets_.end() || !it->second || it->second->kind() != kind) {
        Fail(std::string("\"") + key + "\" names no " + kind + " of the pack");
        return nullptr;
    }
    return it->second;
}

}  // namespace engine
