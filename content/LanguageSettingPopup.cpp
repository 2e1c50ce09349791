/*
 * Lets the player choose a language by button or from a list, and passes the choice to the
 * LocalizationSetter. Both ways store it in selectedLanguage and end in OnClickButtonYes, which
 * closes over the base popup's handling and then applies it.
 */
#include "content/LanguageSettingPopup.h"

#include "content/LocalizationSetter.h"
#include "engine/ui/Localization.h"

namespace hexfeast {

namespace {

void TakeLook(engine::UISprite* button, const engine::UISprite* look) {
    if (!button || !look) return;
    button->spriteName = look->spriteName;
    button->setColor(look->color());
}

}  // namespace

void LanguageSettingPopup::Enable() {
    if (LocalizationSetter* setter = LocalizationSetter::instance()) {
        const GameLanguage current = setter->gameLanguage();
        const std::pair<GameLanguage, engine::UISprite*> buttons[] = {
            {GameLanguage::zh_Hant, zhHantButton.get()},
            {GameLanguage::zh_Hans, zhHansButton.get()},
            {GameLanguage::en, enButton.get()},
            {GameLanguage::jp, jpButton.get()},
        };
        // Every button is painted on each Enable, so an earlier mark is cleared when the language
        // has changed since.
        for (const auto& [language, button] : buttons)
            TakeLook(button, language == current ? selectedLook.get() : normalLook.get());
    }
    YesNoPopup::Enable();
}

void LanguageSettingPopup::SetLanguageSelected() {
    engine::UIPopupList* list = languageList.get();
    if (!list) return;
    // The label shows the translated text, while the untranslated key is what gets stored.
    if (engine::UILabel* label = selectedLabel.get())
        label->setText(engine::Localization::Get(list->value()));
    selectedLanguage = list->value();
}

void LanguageSettingPopup::Choose(const char* language) {
    selectedLanguage = language;
    OnClickButtonYes();
}

void LanguageSettingPopup::SetLanguageToZhHant() {
    Choose("zh_Hant");
}

void LanguageSettingPopup::SetLanguageToZhHans() {
    Choose("zh_Hans");
}

void LanguageSettingPopup::SetLanguageToEn() {
    Choose("en");
}

void LanguageSettingPopup::SetLanguageToJp() {
    Choose("jp");
}

void LanguageSettingPopup::OnClickButtonYes() {
    // Once the popup is closing, further taps are ignored, so the language is set only once.
    if (m_isClosing) return;
    YesNoPopup::OnClickButtonYes();
    // An empty selection counts as Traditional Chinese.
    if (selectedLanguage.empty()) selectedLanguage = "zh_Hant";
    if (LocalizationSetter* setter = LocalizationSetter::instance())
        setter->SetLanguage(selectedLanguage, true, false);
}

void LanguageSettingPopup::OnClickButtonNo() {
    if (m_isClosing) return;
    // The setter is not called here, so a pick from the list has no effect.
    YesNoPopup::OnClickButtonNo();
}

}  // namespace hexfeast
