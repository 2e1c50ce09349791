/*
 * Keeps one parsed script for the process. Section and Folder load it on demand, Set replaces it
 * directly, and Reload only marks it stale. Whatever goes wrong in Load, the value is still a JSON
 * object, so Section can look up a name without further checks.
 */
#include "engine/services/ServiceScript.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/Config.h"

namespace engine {
namespace {

struct Script {
    bool loaded = false;
    nlohmann::json value = nlohmann::json::object();
    std::filesystem::path folder;
};

Script& TheScript() {
    static Script s;
    return s;
}

void Load(Script& s) {
    // Set before anything can fail, so a bad file is tried and logged once and not at every
    // Section call.
    s.loaded = true;
    s.value = nlohmann::json::object();
    const std::optional<std::string> file = Config::Instance().GetString("services.script");
    if (!file || file->empty()) return;
    const std::filesystem::path path(*file);
    s.folder = path.parent_path();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Error("services script ", path.string(), " cannot be read: ", ec.message());
        return;
    }
    // The size is checked before the file is read, so an oversized one is never brought into
    // memory here.
    if (size > ServiceScript::MaxBytes) {
        Log::Error("services script ", path.string(), " is larger than ", ServiceScript::MaxBytes, " bytes");
        return;
    }
    const std::optional<std::string> text = AtomicFile::Read(path);
    if (!text) return;
    std::string error;
    auto json = BoundedJson::Parse(*text, &error, {ServiceScript::MaxDepth, ServiceScript::MaxBytes});
    if (!json || !json->is_object()) {
        Log::Error("services script ", path.string(), " is not a JSON object: ", error);
        return;
    }
    s.value = std::move(*json);
}

}  // namespace

// A section that is absent or not an object gives the shared empty object. The reference may point
// into the script itself, so do not keep it across Set or a reload.
const nlohmann::json& ServiceScript::Section(const std::string& service) {
    static const nlohmann::json empty = nlohmann::json::object();
    Script& s = TheScript();
    if (!s.loaded) Load(s);
    auto it = s.value.find(service);
    return it != s.value.end() && it->is_object() ? *it : empty;
}

std::filesystem::path ServiceScript::Folder() {
    Script& s = TheScript();
    if (!s.loaded) Load(s);
    return s.folder;
}

void ServiceScript::Set(nlohmann::json script, std::filesystem::path folder) {
    Script& s = TheScript();
    // Counts as loaded, so the configured file is not read over this script until Reload is
    // called.
    s.loaded = true;
    s.value = script.is_object() ? std::move(script) : nlohmann::json::object();
    s.folder = std::move(folder);
}

void ServiceScript::Reload() {
    // The old value stays in place until the next Section or Folder call replaces it.
    TheScript().loaded = false;
}

}  // namespace engine
