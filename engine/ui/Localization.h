#pragma once
// The localisation dictionary: texts by key for each language, the current language and an event
// when it changes. Dictionaries come from language packs or CSV text ("KEY,en,zh_Hant,..." header,
// one key per line).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

class Localization {
  public:
    static const std::string& language();
    // Switches the language; the change event runs only when it differs from the current one.
    static void setLanguage(const std::string& language);
    static std::vector<std::string> knownLanguages();

    // The text of a key in the current language; the key itself when there is none.
    static std::string Get(const std::string& key);
    static bool Exists(const std::string& key);

    // Adds (or replaces) entries of one language.
    static void Set(const std::string& language, const std::map<std::string, std::string>& entries);
    // Reads a CSV table; false (and nothing loaded) when the header is missing. Fields may be
    // quoted ("a, b" and "" for a quote); "\n" inside a field is a line break.
    static bool LoadCsv(std::string_view csv);
    static void Clear();

    // Runs after each language change.
    static Event<>& onLocalize();
};

}  // namespace engine
