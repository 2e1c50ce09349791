/*
 * Converts between languages, their names and the device's language names.
 */
#include "content/GameLanguage.h"

namespace hexfeast {

const char* GameLanguageName(GameLanguage language) {
    switch (language) {
        case GameLanguage::en:
            return "en";
        case GameLanguage::zh_Hant:
            return "zh_Hant";
        case GameLanguage::zh_Hans:
            return "zh_Hans";
        case GameLanguage::jp:
            return "jp";
    }
    // Reached only by a value outside the four enumerators, such as a cast integer.
    return "en";
}

std::optional<GameLanguage> GameLanguageFromText(std::string_view text) {
    // One prefix at most is removed: "txt_jp" becomes "jp". A shorter text is no problem, as
    // substr stops at its end.
    if (text.substr(0, 4) == "txt_") text.remove_prefix(4);
    for (GameLanguage l : AllGameLanguages)
        if (text == GameLanguageName(l)) return l;
    return std::nullopt;
}

GameLanguage GameLanguageForDevice(std::string_view deviceLanguage) {
    if (deviceLanguage == "ChineseSimplified") return GameLanguage::zh_Hans;
    if (deviceLanguage == "ChineseTraditional" || deviceLanguage == "Chinese") return GameLanguage::zh_Hant;
    if (deviceLanguage == "Japanese") return GameLanguage::jp;
    return GameLanguage::en;
}

}  // namespace hexfeast
