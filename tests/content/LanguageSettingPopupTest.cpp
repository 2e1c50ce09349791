// The language chooser: which button is marked, what Yes, No, the buttons and the list apply.
#include <gtest/gtest.h>

#include "content/ContentPopups.h"
#include "content/LanguageSettingPopup.h"
#include "engine/ui/Input.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "tests/content/LocalizationFixture.h"

using namespace hexfeast;
using hexfeast::testing::LocalizationTest;

namespace {

// Opens the popup over a stored language, gives one answer and then reads the stored setting, the
// setter's language and the language the texts are shown in. Open has to store the language before
// it makes the setter, because the setter takes its first language from the store. The setter is
// kept in a member so that tests can still ask it once the popup is closing.
class LanguageSettingPopupTest : public LocalizationTest {
  protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        PopupTemplates::RegisterAll();
        ContentPopups::RegisterAll();
    }
    LanguageSettingPopup* Open(const char* language) {
        engine::StoredSettings::SetString(LocalizationSetter::SettingKey, language);
        setter = MakeSetter();
        // After the title screen, so a change shows at once (there is no fader here).
        setter->setIsLogined(true);
        auto* popup = PopupManager::Instance()->Add<LanguageSettingPopup>();
        // Lets the popup start, so that the current language's button is marked when the test
        // looks.
        Step();
        return popup;
    }
    // A button counts as marked when both sprite and colour match the popup's selected look;
    // either alone is not enough.
    static bool Marked(const engine::Ref<engine::UISprite>& button, const LanguageSettingPopup* popup) {
        return button->spriteName == popup->selectedLook->spriteName &&
               button->color() == popup->selectedLook->color();
    }
    LocalizationSetter* setter = nullptr;
};

TEST_F(LanguageSettingPopupTest, TheCurrentLanguagesButtonIsMarked) {
    LanguageSettingPopup* popup = Open("jp");
    EXPECT_TRUE(Marked(popup->jpButton, popup));
    EXPECT_FALSE(Marked(popup->enButton, popup));
    EXPECT_FALSE(Marked(popup->zhHantButton, popup));
    EXPECT_FALSE(Marked(popup->zhHansButton, popup));
}

TEST_F(LanguageSettingPopupTest, AnswersAndTheLanguageTheyLeave) {
    // Yes without a choice applies zh_Hant, even though English is the current language here.
    const struct {
        const char* name;
        void (LanguageSettingPopup::*action)();
        const char* stored;  // "<kept>": nothing stored
        GameLanguage language;
    } cases[] = {
        {"Yes with nothing chosen", &LanguageSettingPopup::OnClickButtonYes, "zh_Hant",
         GameLanguage::zh_Hant},
        {"No", &LanguageSettingPopup::OnClickButtonNo, "<kept>", GameLanguage::en},
        {"the Japanese button", &LanguageSettingPopup::SetLanguageToJp, "jp", GameLanguage::jp},
        {"the current language's button", &LanguageSettingPopup::SetLanguageToEn, "<kept>", GameLanguage::en},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        LanguageSettingPopup* popup = Open("en");
        // Written over the "en" that Open stored, so that an answer which stores nothing can be
        // told from one that stores "en" again.
        engine::StoredSettings::SetString(LocalizationSetter::SettingKey, "<kept>");
        (popup->*c.action)();
        EXPECT_TRUE(popup->isClosing());
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(setter->gameLanguage(), c.language);
        EXPECT_EQ(engine::Localization::language(), GameLanguageName(c.language)) << "shown at once";
        (popup->*c.action)();  // a closing popup does nothing more
        EXPECT_EQ(Stored(), c.stored);
    }
}

TEST_F(LanguageSettingPopupTest, TheListShowsTheChoiceAndYesAppliesIt) {
    // The list's value is a text key, and the label shows that key's text in the current language,
    // so the table needs an entry for it.
    engine::Localization::Set("en", {{"txt_zh_Hans", "Simplified"}});
    LanguageSettingPopup* popup = Open("en");
    popup->languageList->setValue("txt_zh_Hans");
    EXPECT_EQ(popup->selectedLabel->text(), "Simplified");
    EXPECT_EQ(popup->selectedLanguage, "txt_zh_Hans");
    popup->OnClickButtonYes();
    EXPECT_EQ(setter->gameLanguage(), GameLanguage::zh_Hans);
    EXPECT_EQ(Stored(), "zh_Hans") << "the language's name, never the txt_ form";
}

TEST_F(LanguageSettingPopupTest, TheBackKeyAnswersNo) {
    LanguageSettingPopup* popup = Open("jp");
    PressBack();
    EXPECT_TRUE(popup->isClosing());
    // Had the key answered Yes, the store would now hold zh_Hant, the language Yes applies when
    // nothing is chosen.
    EXPECT_EQ(Stored(), "jp");
    EXPECT_EQ(setter->gameLanguage(), GameLanguage::jp);
}

}  // namespace
