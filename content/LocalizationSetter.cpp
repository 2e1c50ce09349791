/*
 * Turns a language text into the game language, loads that language's font when its slot is empty,
 * and brings the interface into line. SetLanguage decides how the change shows: at once through
 * Refresh, behind the screen fade through FadeInOut, or by handing over to the logo's fade.
 * Refresh switches the dictionary before it re-applies the registered components, so that they
 * find the new language in place. It reads _gameLanguage when it runs, not when it was asked for.
 */
#include "content/LocalizationSetter.h"

#include <algorithm>

#include "content/LangManager.h"
#include "content/LanguageDictionary.h"
#include "content/UILabelLocalization.h"
#include "content/UILogoLocalization.h"
#include "content/UiAtlasLoadBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/Manager.h"
#include "engine/services/Device.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/ScreenFader.h"

namespace hexfeast {

namespace {

// Skips null and items already listed, so a component registered twice is refreshed once and needs
// one removal.
template <typename T>
void AddOnce(std::vector<engine::Ref<T>>& list, T* item) {
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return;
    list.emplace_back(item);
}

// Removing an item that is not listed does nothing; one erase is enough because AddOnce lets no
// duplicate in.
template <typename T>
void RemoveFrom(std::vector<engine::Ref<T>>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

const char* FontPathOf(GameLanguage language) {
    switch (language) {
        case GameLanguage::en:
            return LocalizationSetter::LOCALIZATION_FONT_PATH_EN;
        case GameLanguage::zh_Hant:
            return LocalizationSetter::LOCALIZATION_FONT_PATH_ZH_HANT;
        case GameLanguage::zh_Hans:
            return LocalizationSetter::LOCALIZATION_FONT_PATH_ZH_HANS;
        case GameLanguage::jp:
            return LocalizationSetter::LOCALIZATION_FONT_PATH_JP;
    }
    return LocalizationSetter::LOCALIZATION_FONT_PATH_DEFAULT;
}

notificationDelegate PackObserver(LocalizationSetter* setter) {
    return notificationDelegate(setter, &LocalizationSetter::OnLanguagePackDownloaded);
}

}  // namespace

LocalizationSetter* LocalizationSetter::instance() {
    return engine::Manager<LocalizationSetter>::Find();
}

void LocalizationSetter::Awake() {
    engine::Manager<LocalizationSetter>::Remember(this);
    NotificationCenter::defaultCenter().RegisterObserver(LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE,
                                                         PackObserver(this));
    if (engine::StoredSettings::HasKey(SettingKey)) {
        const std::string stored = engine::StoredSettings::GetString(SettingKey, "en");
        // With currentLang equal to the text and isSetting false, SetLanguage takes its plain
        // refresh path and writes nothing back.
        currentLang = stored;
        SetLanguage(stored, false, true);
    } else {
        // A first start: the device language, stored at once.
        currentLang = "init";
        // The placeholder "init" differs from the device language's name, so the comparison in
        // SetLanguage sees a change and stores it.
        SetLanguage(GameLanguageName(GameLanguageForDevice(engine::Device::Language())), true, true);
    }
    fader = engine::FindObjectOfType<ScreenFader>(true);
    if (!_font_default)
        _font_default = engine::Resources::Load<engine::UIFont>(LOCALIZATION_FONT_PATH_DEFAULT);
}

void LocalizationSetter::OnDestroy() {
    engine::Manager<LocalizationSetter>::Forget(this);
    NotificationCenter::defaultCenter().RemoveObserver(LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE,
                                                       PackObserver(this));
}

void LocalizationSetter::OnLanguagePackDownloaded(const Notification&) {
    // Refresh calls Ensure, not Reload, so the new texts have to be read in before it.
    LanguageDictionary::Reload(GameLanguageName(_gameLanguage));
    Refresh();
}

engine::UIFontPtr* LocalizationSetter::FontField(GameLanguage language) {
    switch (language) {
        case GameLanguage::en:
            return &_font_en;
        case GameLanguage::zh_Hant:
            return &_font_zh_Hant;
        case GameLanguage::zh_Hans:
            return &_font_zh_Hans;
        case GameLanguage::jp:
            return &_font_jp;
    }
    return &_font_en;
}

// Loads nothing: a language that SetLanguage has not yet selected has a null font here. The cast
// only lets the const method share FontField; callers get a const reference.
const engine::UIFontPtr& LocalizationSetter::FontOf(GameLanguage language) const {
    return *const_cast<LocalizationSetter*>(this)->FontField(language);
}

ScreenFader* LocalizationSetter::Fader() {
    // The fader may belong to a scene loaded after this setter was created.
    if (!fader) fader = engine::FindObjectOfType<ScreenFader>(true);
    return fader.get();
}

void LocalizationSetter::SetLanguage(const std::string& lang, bool isSetting, bool isAwake) {
    if (auto language = GameLanguageFromText(lang)) {
        _gameLanguage = *language;
        engine::UIFontPtr* font = FontField(*language);
        // A failed load leaves the slot null, so the next selection of this language tries again.
        if (!*font) *font = engine::Resources::Load<engine::UIFont>(FontPathOf(*language));
    } else {
        _gameLanguage = GameLanguage::en;
    }

    // Texts, not languages, are compared: "txt_en" after "en" counts as a change.
    if (isSetting && lang != currentLang) {
        // The recognised language's name is stored rather than the text passed, so "txt_en" is
        // kept under the English name, and so is an unknown text.
        engine::StoredSettings::SetString(SettingKey, GameLanguageName(_gameLanguage));
        if (_isLogined) {
            // _gameLanguage is already the new one here, while the texts on screen change only
            // after the fade-out.
            StartCoroutine(FadeInOut(), "FadeInOut");
        } else if (isAwake) {
            Refresh();
        } else {
            // The title screen: the logo fades and refreshes the texts under its own fade.
            if (!uiLogoLocalization) uiLogoLocalization = engine::FindObjectOfType<UILogoLocalization>(true);
            if (UILogoLocalization* logo = uiLogoLocalization.get()) logo->StartFade();
        }
    } else {
        // Also taken when the player picks the current text again: nothing is stored, but
        // everything is re-applied.
        Refresh();
    }
    currentLang = lang;
}

void LocalizationSetter::Refresh() {
    UpdateTextUI();
    ForceUpdateUILocalization();
}

void LocalizationSetter::UpdateTextUI() {
    const std::string name = GameLanguageName(_gameLanguage);
    LanguageDictionary::Ensure(name);
    engine::Localization::setLanguage(name);
}

void LocalizationSetter::ForceUpdateUILocalization() {
    // Copies: a refresh may register or destroy components.
    const auto atlases = _loadBundleList;
    for (const auto& ref : atlases) {
        if (UiAtlasLoadBundle* atlas = ref.get()) {
            atlas->InitLocalizationSetting(false, "", false);
            atlas->initAtlas(atlas->spriteName);
        }
    }
    const auto labels = _labelList;
    for (const auto& ref : labels)
        if (UILabelLocalization* label = ref.get()) label->ForceUpdateUILocalization();
}

void LocalizationSetter::RegisterLabel(UILabelLocalization* label) {
    AddOnce(_labelList, label);
}

void LocalizationSetter::UnregisterLabel(UILabelLocalization* label) {
    RemoveFrom(_labelList, label);
}

void LocalizationSetter::RegisterLoadBundle(UiAtlasLoadBundle* loadBundle) {
    AddOnce(_loadBundleList, loadBundle);
}

void LocalizationSetter::UnregisterLoadBundle(UiAtlasLoadBundle* loadBundle) {
    RemoveFrom(_loadBundleList, loadBundle);
}

engine::Task LocalizationSetter::FadeInOut() {
    ScreenFader* screenFader = Fader();
    TweenComponents* preset = screenFader ? screenFader->m_tweenComponents.get() : nullptr;
    // Without a tween there is no end of a fade-out to wait for, so the refresh happens now.
    if (!preset) {
        Refresh();
        co_return;
    }
    screenFader->ScreenFadeOut(false, -1.f);
    co_await preset->WaitForCurrentTweenCompletion();
    Refresh();
    // The fader is read from its reference again because it may have been destroyed during the
    // wait.
    if (ScreenFader* f = fader.get()) f->ScreenFadeIn(false, -1.f);
}

}  // namespace hexfeast
