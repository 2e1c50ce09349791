#pragma once
// What the game asks of the device: its language and the app's version.
#include <string>

namespace engine {

class Device {
  public:
    // The device language as an English name ("English", "ChineseTraditional", "ChineseSimplified",
    // "Japanese", ...), from $HEXFEAST_LANGUAGE, else $LANG; "English" when unknown.
    static std::string Language();
    // The app's version ("app.version" of the configuration, else "1.0.0").
    static std::string AppVersion();
    static void SetLanguageOverride(const std::string& language);
    static void SetAppVersionOverride(const std::string& version);
    // Maps a locale code ("zh_TW.UTF-8", "ja_JP", "en_US") to a language name.
    static std::string LanguageFromLocale(const std::string& locale);
};

}  // namespace engine
