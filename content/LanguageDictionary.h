#pragma once
// The texts of one language for the toolkit's dictionary. The game carries a copy of every
// language ("Localization/<lang>" among the built-in resources), so the title screen and its
// download popups speak the player's language before any pack has arrived; the language pack
// "ui_localization_<lang>" carries the same table, and its entries, once downloaded, win.
// A table is a JSON object of key to text.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hexfeast {

class LanguageDictionary {
  public:
    static constexpr const char* BuiltInFolder = "Localization/";
    static constexpr const char* PackPrefix = "ui_localization_";
    static constexpr const char* AssetName = "dictionary";
    static constexpr size_t MaxBytes = 4u << 20;

    // Loads the language's table into the toolkit's dictionary unless it was loaded already.
    static void Ensure(const std::string& language);
    // Loads it again (after a language pack arrived).
    static void Reload(const std::string& language);
    // Forgets which languages were loaded (the dictionary itself is the toolkit's).
    static void ForgetLoaded();
    // Counts a language as loaded (tables set up by other means, tests).
    static void MarkLoaded(const std::string& language);

    // Absent, with the reason, when the text is not a JSON object of texts.
    static std::optional<std::map<std::string, std::string>> Parse(std::string_view json,
                                                                   std::string* error = nullptr);
};

}  // namespace hexfeast
