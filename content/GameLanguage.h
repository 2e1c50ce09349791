#pragma once
// The game's languages. Their names are the language names everywhere: the stored setting, the
// dictionary language, the suffix of localised pictures and pack names, and the wire.
#include <optional>
#include <string>
#include <string_view>

namespace hexfeast {

enum class GameLanguage { en = 0, zh_Hant = 1, zh_Hans = 2, jp = 3 };

inline constexpr GameLanguage AllGameLanguages[] = {GameLanguage::en, GameLanguage::zh_Hant,
                                                    GameLanguage::zh_Hans, GameLanguage::jp};

// "en", "zh_Hant", "zh_Hans" or "jp".
const char* GameLanguageName(GameLanguage language);
// The language of a name or of its "txt_" form (exact, case-sensitive); absent for anything else.
std::optional<GameLanguage> GameLanguageFromText(std::string_view text);
// The game language for a device language ("English", "ChineseTraditional", "Chinese", ...):
// Chinese without a script is Traditional; an unknown language is English.
GameLanguage GameLanguageForDevice(std::string_view deviceLanguage);

}  // namespace hexfeast
