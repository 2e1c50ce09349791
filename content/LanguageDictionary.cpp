/*
 * Fills the toolkit's dictionary with one language's texts, first from the built-in table and then
 * from the downloaded pack. Ensure does this once per language, guarded by a shared set of names,
 * while Reload does it every time. Both tables go through Parse, and one that fails is logged and
 * leaves the dictionary as it was.
 */
#include "content/LanguageDictionary.h"

#include <set>

#include "content/DLCManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/BoundedJson.h"
#include "engine/ui/Localization.h"

namespace hexfeast {

namespace {

std::set<std::string>& Loaded() {
    static std::set<std::string> loaded;
    return loaded;
}

void LoadText(const std::string& language, const std::string& text, const std::string& from) {
    std::string error;
    auto entries = LanguageDictionary::Parse(text, &error);
    if (!entries) {
        engine::Log::Warning("Dictionary of '", language, "' from ", from, " not loaded: ", error);
        return;
    }
    engine::Localization::Set(language, *entries);
}

}  // namespace

std::optional<std::map<std::string, std::string>> LanguageDictionary::Parse(std::string_view json,
                                                                            std::string* error) {
    engine::JsonBounds bounds;
    bounds.maxBytes = MaxBytes;
    bounds.maxDepth = 1;
    auto doc = engine::BoundedJson::Parse(json, error, bounds);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> entries;
    // One entry that is not a text rejects the whole table, so a partly read table is not
    // returned.
    for (const auto& [key, value] : doc->items()) {
        if (!value.is_string()) {
            if (error) *error = "the entry \"" + key + "\" is not a text";
            return std::nullopt;
        }
        entries[key] = value.get<std::string>();
    }
    return entries;
}

void LanguageDictionary::Ensure(const std::string& language) {
    if (Loaded().count(language)) return;
    Reload(language);
}

void LanguageDictionary::Reload(const std::string& language) {
    // Marked before anything is read, so Ensure does not retry a language whose tables were
    // missing or refused; Reload does.
    Loaded().insert(language);
    if (auto builtIn = engine::Resources::Load<engine::TextAsset>(BuiltInFolder + language))
        LoadText(language, builtIn->text(), "the built-in resources");
    // The downloaded language pack's table, over the built-in one. Before it arrived there is no
    // file, which is no failure.
    const std::string pack = PackPrefix + language;
    // With the error code, a file system error counts as no file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(DLCManager::BundleFolder() / (pack + ".parcel"), ec)) return;
    // Null also when the asset is not a TextAsset; the built-in texts then remain.
    if (auto downloaded = DLCManager::LoadObjectFromBundle<engine::TextAsset>(pack, AssetName))
        LoadText(language, downloaded->text(), "the language pack");
}

void LanguageDictionary::MarkLoaded(const std::string& language) {
    // Ensure then returns early for this language and reads no table.
    Loaded().insert(language);
}

void LanguageDictionary::ForgetLoaded() {
    Loaded().clear();
}

}  // namespace hexfeast
