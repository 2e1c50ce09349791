/*
 * Keeps the settings as one JSON object in memory, loaded from disk on first use and shared by the
 * whole process. Every access goes through Values, which does the loading; each setter changes the
 * object and then writes the whole file out. When the file was there but unreadable, changes live
 * in memory only and Save refuses to write.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {
struct State {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    // The file is there but could not be read: this run does not write over it.
    bool held = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

std::filesystem::path StoredSettings::File() {
    return DataFolder::Path() / "settings.json";
}

nlohmann::json& StoredSettings::Values() {
    State& s = S();
    if (!s.loaded) {
        // Set before the reading, so a load that fails is not tried again on each access, only
        // after Reload.
        s.loaded = true;
        // After Reload the old values and the hold are still here, so both are cleared before the
        // file is read.
        s.values = nlohmann::json::object();
        s.held = false;
        AtomicFile::RemoveStaleTemporaries(File());
        AtomicFile::ReadFailure failure;
        if (auto text = AtomicFile::Read(File(), &failure)) {
            auto parsed = BoundedJson::Parse(*text);
            if (parsed && parsed->is_object())
                s.values = std::move(*parsed);
            else
                AtomicFile::KeepAside(File());
        } else {
            // A missing file leaves the store empty but writable; only an unreadable one blocks
            // saving, since its contents may still be good.
            s.held = failure == AtomicFile::ReadFailure::Unreadable;
        }
    }
    return s.values;
}

bool StoredSettings::HasKey(const std::string& key) {
    return Values().contains(key);
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) {
    auto& v = Values();
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int StoredSettings::GetInt(const std::string& key, int fallback) {
    auto& v = Values();
    auto it = v.find(key);
    // A stored 2.5 is not an integer and gives the fallback, while GetFloat takes integers too.
    return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float StoredSettings::GetFloat(const std::string& key, float fallback) {
    auto& v = Values();
    auto it = v.find(key);
    return it != v.end() && it->is_number() ? it->get<float>() : fallback;
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
    SaveIgnoringFailure();
}
void StoredSettings::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    SaveIgnoringFailure();
}
void StoredSettings::SetFloat(const std::string& key, float value) {
    Values()[key] = value;
    SaveIgnoringFailure();
}
void StoredSettings::DeleteKey(const std::string& key) {
    Values().erase(key);
    SaveIgnoringFailure();
}
void StoredSettings::DeleteAll() {
    Values() = nlohmann::json::object();
    SaveIgnoringFailure();
}

bool StoredSettings::Save() {
    // Values comes first because it may load the file, and that load decides `held`.
    const nlohmann::json& values = Values();
    if (S().held) {
        Log::Error("'", File().string(), "' could not be read at start; it is not written over");
        return false;
    }
    return AtomicFile::Write(File(), values.dump(2));
}

void StoredSettings::Reload() {
    // Only the flag changes here; the next access replaces the values, dropping any change that
    // never reached the disk.
    S().loaded = false;
}

}  // namespace engine
