#pragma once
// A developer scene of the language setting ("LanguageSettingDemo"): a menu screen whose texts
// follow the language, with the language popup open over it. Tapping a language applies it at
// once (the scene has no fader).
namespace hexfeast {

class LanguageDemoScene {
  public:
    static constexpr const char* kName = "LanguageSettingDemo";
    static void Register();
};

}  // namespace hexfeast
