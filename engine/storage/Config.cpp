/*
 * Holds the settings as one JSON tree, built by merging files and by direct sets, and answers
 * typed lookups by dotted key. A file is read, parsed and checked to be an object before it
 * touches the tree, so a rejected file changes nothing. The getters look at the environment first
 * and only then walk the tree through Find, so a variable wins even over a value given to Set.
 */
#include "engine/storage/Config.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"

#ifndef HEXFEAST_ASSETS_DIR
#define HEXFEAST_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
// Both sides must be objects. Objects found on both sides merge member by member; anything else,
// arrays and null included, replaces the old value whole. {"a":{"x":1,"y":2}} merged with
// {"a":{"y":3}} gives {"a":{"x":1,"y":3}}.
void Merge(nlohmann::json& into, const nlohmann::json& from) {
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->is_object() && into.contains(it.key()) && into[it.key()].is_object())
            Merge(into[it.key()], *it);
        else
            into[it.key()] = *it;
    }
}
}  // namespace

Config& Config::Instance() {
    static Config c;
    return c;
}

std::filesystem::path Config::DefaultFile() {
    return std::filesystem::path(HEXFEAST_ASSETS_DIR) / "config" / "default.json";
}

bool Config::LoadDefaults() {
    bool ok = LoadFile(DefaultFile());
    // LoadFile stands left of && so that the extra file is merged even when the default one
    // failed.
    if (const char* extra = std::getenv("HEXFEAST_CONFIG"); extra && *extra) ok = LoadFile(extra) && ok;
    return ok;
}

bool Config::LoadFile(const std::filesystem::path& file) {
    auto text = AtomicFile::Read(file);
    if (!text) {
        Log::Error("configuration '", file.string(), "' cannot be read");
        return false;
    }
    // Parse puts its own reason here when it fails, so this text remains only for valid JSON of
    // another kind, such as an array.
    std::string why = "not a JSON object";
    auto parsed = BoundedJson::Parse(*text, &why);
    if (!parsed || !parsed->is_object()) {
        Log::Error("configuration '", file.string(), "': ", why);
        return false;
    }
    Merge(values_, *parsed);
    return true;
}

void Config::Set(const std::string& key, nlohmann::json value) {
    nlohmann::json* node = &values_;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        const std::string part =
            key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (dot == std::string::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        // A step that is missing or not an object becomes an empty object: with "a" holding 5,
        // setting "a.b" drops the 5.
        if (!(*node)[part].is_object()) (*node)[part] = nlohmann::json::object();
        node = &(*node)[part];
        start = dot + 1;
    }
}

void Config::Clear() {
    values_ = nlohmann::json::object();
}

std::string Config::EnvironmentName(const std::string& key) {
    std::string name = "HEXFEAST_";
    // The cast is needed because toupper is undefined for negative chars. "a.b" and "a_b" share
    // one variable, HEXFEAST_A_B.
    for (char c : key)
        name += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The pointer reaches into values_, so use it before the tree changes. "server.baseUrl" finds
// "server", then "baseUrl" inside it; a plain value met with parts still left gives null.
const nlohmann::json* Config::Find(const std::string& key) const {
    const nlohmann::json* node = &values_;
    size_t start = 0;
    while (node->is_object()) {
        const size_t dot = key.find('.', start);
        const std::string part =
            key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        if (dot == std::string::npos) return &*it;
        node = &*it;
        start = dot + 1;
    }
    return nullptr;
}

bool Config::Has(const std::string& key) const {
    return std::getenv(EnvironmentName(key).c_str()) != nullptr || Find(key) != nullptr;
}

std::optional<std::string> Config::GetString(const std::string& key) const {
    if (const char* env = std::getenv(EnvironmentName(key).c_str())) return std::string(env);
    const nlohmann::json* v = Find(key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    // Other kinds come back as JSON text, the number 8080 as "8080".
    return v->dump();
}

std::string Config::GetString(const std::string& key, const std::string& fallback) const {
    auto v = GetString(key);
    return v ? *v : fallback;
}

int64_t Config::GetInt(const std::string& key, int64_t fallback) const {
    if (const char* env = std::getenv(EnvironmentName(key).c_str())) {
        char* end = nullptr;
        const long long n = std::strtoll(env, &end, 10);
        // The whole variable must be a number: "12x" or an empty one gives the fallback, not the
        // file's value.
        return end && *end == '\0' && end != env ? n : fallback;
    }
    const nlohmann::json* v = Find(key);
    return v && v->is_number_integer() ? v->get<int64_t>() : fallback;
}

bool Config::GetBool(const std::string& key, bool fallback) const {
    if (const char* env = std::getenv(EnvironmentName(key).c_str())) {
        const std::string s = env;
        // Any other text, "TRUE" included, is false rather than the fallback.
        return s == "1" || s == "true" || s == "yes";
    }
    const nlohmann::json* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::vector<std::string> Config::GetStrings(const std::string& key) const {
    std::vector<std::string> out;
    if (const char* env = std::getenv(EnvironmentName(key).c_str())) {
        const std::string s = env;
        for (size_t start = 0;;) {
            const size_t comma = s.find(',', start);
            // "a,,b" gives three entries, the middle one empty; an empty variable gives one empty
            // entry.
            out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return out;
    }
    const nlohmann::json* v = Find(key);
    if (!v || !v->is_array()) return out;
    for (const auto& entry : *v) out.push_back(entry.is_string() ? entry.get<std::string>() : "");
    return out;
}

}  // namespace engine
