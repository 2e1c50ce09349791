#pragma once
// Owns the game language for the whole run: picks it at creation (the stored choice, else the
// device language), stores the player's choice under "game_language", loads each language's font
// on first use, switches the toolkit's dictionary and re-applies every registered localised atlas
// sprite and label when the language changes. After the title screen the change happens behind
// the screen fade; on the title screen behind the logo's fade; with neither on screen, at once.
#include <string>
#include <vector>

#include "content/GameLanguage.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/UIFont.h"
#include "frame/Notification.h"

namespace hexfeast {

class ScreenFader;
class UiAtlasLoadBundle;
class UILabelLocalization;
class UILogoLocalization;

class LocalizationSetter : public engine::Component {
  public:
    static constexpr const char* SettingKey = "game_language";

    static constexpr const char* LOCALIZATION_UI_BUNDLE_NAME_EN = "ui_localization_en";
    static constexpr const char* LOCALIZATION_UI_BUNDLE_NAME_ZH_HANT = "ui_localization_zh_Hant";
    static constexpr const char* LOCALIZATION_UI_BUNDLE_NAME_ZH_HANS = "ui_localization_zh_Hans";
    static constexpr const char* LOCALIZATION_UI_BUNDLE_NAME_JP = "ui_localization_jp";
    static constexpr const char* LOCALIZATION_MAIN_GAME_UI_BUNDLE_NAME_EN = "main_game_ui_localization_en";
    static constexpr const char* LOCALIZATION_MAIN_GAME_UI_BUNDLE_NAME_ZH_HANT =
        "main_game_ui_localization_zh_Hant";
    static constexpr const char* LOCALIZATION_MAIN_GAME_UI_BUNDLE_NAME_ZH_HANS =
        "main_game_ui_localization_zh_Hans";
    static constexpr const char* LOCALIZATION_MAIN_GAME_UI_BUNDLE_NAME_JP = "main_game_ui_localization_jp";
    static constexpr const char* LOCALIZATION_ALTAS_NAME_MENU_EN = "Localization_en.tpl";
    static constexpr const char* LOCALIZATION_ALTAS_NAME_MENU_ZH_HANT = "Localization_zh_Hant.tpl";
    static constexpr const char* LOCALIZATION_ALTAS_NAME_MENU_ZH_HANS = "Localization_zh_Hans.tpl";
    static constexpr const char* LOCALIZATION_ALTAS_NAME_MENU_JP = "Localization_jp.tpl";
    static constexpr const char* LOCALIZATION_ALTAS_NAME_MAIN_GAME_EN = "MainGameLocalization_en.tpl";
    static constexpr const char* LOCALIZATION_ALTAS_NAME_MAIN_GAME_ZH_HANT =
        "MainGameLocalization_zh_Hant.tpl";
    static constexpr const char* LOCALIZATION_ALTAS_NAME_MAIN_GAME_ZH_HANS =
        "MainGameLocalization_zh_Hans.tpl";
    static constexpr const char* LOCALIZATION_ALTAS_NAME_MAIN_GAME_JP = "MainGameLocalization_jp.tpl";
    static constexpr const char* LOCALIZATION_FONT_PATH_DEFAULT = "Fonts/DFPOP3-W12-WINP-BF";
    static constexpr const char* LOCALIZATION_FONT_PATH_EN = "Fonts/DFPOP3-W12-WINP-BF";
    static constexpr const char* LOCALIZATION_FONT_PATH_ZH_HANT = "Fonts/DFPOP3-W12-WINP-BF";
    static constexpr const char* LOCALIZATION_FONT_PATH_ZH_HANS = "Fonts/gotham-medium";
    static constexpr const char* LOCALIZATION_FONT_PATH_JP = "Fonts/DFPOP1-W9";

    // The living setter, else the first found in the loaded scenes.
    static LocalizationSetter* instance();

    bool _isDebug = false;
    GameLanguage _debugLanguage = GameLanguage::en;
    std::string currentLang;

    GameLanguage gameLanguage() const { return _gameLanguage; }
    // Refreshes nothing by itself.
    void setGameLanguage(GameLanguage language) { _gameLanguage = language; }
    bool IsLogined() const { return _isLogined; }
    void setIsLogined(bool value) { _isLogined = value; }

    const engine::UIFontPtr& Font_default() const { return _font_default; }
    const engine::UIFontPtr& Font_en() const { return _font_en; }
    const engine::UIFontPtr& Font_zh_Hant() const { return _font_zh_Hant; }
    const engine::UIFontPtr& Font_zh_Hans() const { return _font_zh_Hans; }
    const engine::UIFontPtr& Font_jp() const { return _font_jp; }
    // The font of a language (none when it could not be loaded).
    const engine::UIFontPtr& FontOf(GameLanguage language) const;

    // isSetting: the player chose it and it is stored; isAwake: the call comes from creation.
    // Accepts the language names and their "txt_" forms; anything else selects English.
    void SetLanguage(const std::string& lang, bool isSetting, bool isAwake);
    // The toolkit's dictionary follows the game language.
    void UpdateTextUI();
    // Every registered atlas sprite, then every registered label, in registration order.
    void ForceUpdateUILocalization();
    void RegisterLabel(UILabelLocalization* label);
    void UnregisterLabel(UILabelLocalization* label);
    void RegisterLoadBundle(UiAtlasLoadBundle* loadBundle);
    void UnregisterLoadBundle(UiAtlasLoadBundle* loadBundle);
    // Fade out, refresh, fade in; a refresh at once when there is no fader.
    engine::Task FadeInOut();

    const std::vector<engine::Ref<UILabelLocalization>>& labels() const { return _labelList; }
    const std::vector<engine::Ref<UiAtlasLoadBundle>>& loadBundles() const { return _loadBundleList; }

    void Awake() override;
    void OnDestroy() override;
    // A language pack arrived: the current language's texts are read again and shown.
    void OnLanguagePackDownloaded(const Notification& notification);

  private:
    void Refresh();
    ScreenFader* Fader();
    engine::UIFontPtr* FontField(GameLanguage language);

    std::vector<engine::Ref<UiAtlasLoadBundle>> _loadBundleList;
    std::vector<engine::Ref<UILabelLocalization>> _labelList;
    engine::Ref<UILogoLocalization> uiLogoLocalization;
    GameLanguage _gameLanguage = GameLanguage::en;
    engine::Ref<ScreenFader> fader;
    bool _isLogined = false;
    engine::UIFontPtr _font_default, _font_en, _font_zh_Hant, _font_zh_Hans, _font_jp;
};

}  // namespace hexfeast
