// The game language: the choice at the first start and later starts, what is stored, and how a
// change reaches the labels (at once, behind the screen fade, or behind the title logo's fade).
#include <gtest/gtest.h>

#include <fstream>

#include "content/LangManager.h"
#include "content/UILabelLocalization.h"
#include "content/UILogoLocalization.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "frame/NotificationCenter.h"
#include "tests/PackFixture.h"
#include "tests/content/LocalizationFixture.h"

using namespace hexfeast;
using hexfeast::testing::LocalizationTest;

namespace {

// Makes a setter over a prepared store and device language, changes the language and watches the
// labels, the store and the fader. Labels take their first text at a Step; later changes reach
// them at once, behind the fader when setIsLogined(true) has been called, or through the logo
// before that. A text expected at once is checked without a Step, one behind a fade after thirty.
// The stored language and the device language must be in place before MakeSetter, because the
// setter makes its first choice from them.
class LocalizationSetterTest : public LocalizationTest {
  protected:
    // A label showing "hello" in the current language.
    engine::UILabel* AddLabel(const std::string& key = "hello") {
        auto* label = engine::SceneObject::New("Label")->AddComponent<engine::UILabel>();
        // The text "before" stays visible wherever localisation leaves the label alone, as it does
        // for an empty key.
        label->setText("before");
        label->gameObject()->AddComponent<UILabelLocalization>()->key = key;
        return label;
    }
};

TEST_F(LocalizationSetterTest, FirstStartTakesTheDeviceLanguageAndStoresIt) {
    const struct {
        const char* device;
        GameLanguage expected;
    } cases[] = {
        {"English", GameLanguage::en},      {"ChineseTraditional", GameLanguage::zh_Hant},
        {"Chinese", GameLanguage::zh_Hant}, {"ChineseSimplified", GameLanguage::zh_Hans},
        {"Japanese", GameLanguage::jp},     {"Korean", GameLanguage::en},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        engine::Engine::Reset();
        // The previous case stored its language, and a stored one wins over the device's, so
        // without this the later cases would all give en.
        engine::StoredSettings::DeleteAll();
        engine::Device::SetLanguageOverride(c.device);
        LocalizationSetter* setter = MakeSetter();
        EXPECT_EQ(setter->gameLanguage(), c.expected);
        EXPECT_EQ(Stored(), GameLanguageName(c.expected));
        EXPECT_EQ(engine::Localization::language(), GameLanguageName(c.expected));
        EXPECT_EQ(setter->currentLang, GameLanguageName(c.expected));
    }
}

TEST_F(LocalizationSetterTest, AStoredChoiceWinsAndIsNotWrittenAgain) {
    // The "txt_" form would be rewritten as "jp" by any store, so it shows that none happened.
    engine::StoredSettings::SetString(LocalizationSetter::SettingKey, "txt_jp");
    // A device language other than the stored one, so that jp can have come from the store alone.
    engine::Device::SetLanguageOverride("ChineseSimplified");
    LocalizationSetter* setter = MakeSetter();
    EXPECT_EQ(setter->gameLanguage(), GameLanguage::jp);
    EXPECT_EQ(Stored(), "txt_jp");
    EXPECT_EQ(engine::Localization::language(), "jp");
}

TEST_F(LocalizationSetterTest, AnUnknownTextSelectsEnglishAndIsStillRemembered) {
    LocalizationSetter* setter = MakeSetter();
    // English is also the starting language, so the setter is moved to jp first; otherwise a call
    // that did nothing would pass.
    setter->SetLanguage("jp", false, false);
    setter->SetLanguage("klingon", false, false);
    EXPECT_EQ(setter->gameLanguage(), GameLanguage::en);
    // currentLang keeps the text as given, not the name of the language it led to.
    EXPECT_EQ(setter->currentLang, "klingon");
}

TEST_F(LocalizationSetterTest, ChoicesAfterTheTitleScreen) {
    // isSetting true, after login: a changed text is stored and fades; the same text refreshes at
    // once; without a fader a change refreshes at once too.
    const struct {
        const char* name;
        const char* before;
        const char* choice;
        bool withFader;
        const char* stored;  // "<kept>" when nothing is written
        bool fades;
    } cases[] = {
        {"same language again", "jp", "jp", true, "<kept>", false},
        {"txt_ form of the current one", "jp", "txt_jp", true, "jp", true},
        {"another language", "en", "zh_Hans", true, "zh_Hans", true},
        {"another language, no fader", "en", "zh_Hans", false, "zh_Hans", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        engine::StoredSettings::SetString(LocalizationSetter::SettingKey, c.before);
        ScreenFader* fader = c.withFader ? AddFader() : nullptr;
        LocalizationSetter* setter = MakeSetter();
        setter->setIsLogined(true);
        engine::UILabel* label = AddLabel();
        Step();
        ASSERT_EQ(label->text(), std::string("hello-") + GameLanguageName(setter->gameLanguage()));
        // Replaces the stored language without telling the setter, so that a write by SetLanguage
        // shows. For "jp" and then "txt_jp" the texts differ, so the name "jp" is written although
        // the language stays the same.
        engine::StoredSettings::SetString(LocalizationSetter::SettingKey, "<kept>");

        setter->SetLanguage(c.choice, true, false);
        const std::string chosen = std::string("hello-") + GameLanguageName(*GameLanguageFromText(c.choice));
        EXPECT_EQ(Stored(), c.stored);
        // Taken before the next Step, so it tells whether the label is still on the old text.
        const bool changed = label->text() != chosen;
        EXPECT_EQ(setter->currentLang, c.choice);
        if (fader) {
            EXPECT_EQ(fader->touchBlocker()->enabled(), c.fades) << "the cover is up";
        }
        if (c.fades) {
            // From en to zh_Hans the label still waits for the cover, so changed is true. From jp
            // to txt_jp it shows hello-jp before and after, so changed is false even though the
            // screen fades.
            EXPECT_EQ(changed, std::string(c.before) != GameLanguageName(*GameLanguageFromText(c.choice)))
                << "the texts change only behind the cover";
        } else {
            EXPECT_EQ(label->text(), chosen) << "at once";
        }
        Step(30);
        EXPECT_EQ(label->text(), chosen) << "after the fade";
        if (fader) {
            EXPECT_FALSE(fader->touchBlocker()->enabled());
        }
    }
}

TEST_F(LocalizationSetterTest, OnTheTitleScreenTheLogoFadesTheChangeIn) {
    engine::SceneObject* logoObject = engine::SceneObject::New("Logo");
    logoObject->AddComponent<engine::UITexture>();
    auto* logo = logoObject->AddComponent<UILogoLocalization>();
    logo->logoName = "logo";
    ScreenFader* fader = AddFader();
    logo->fader = fader;
    // setIsLogined is not called on this setter, which keeps it on the title screen and leaves the
    // refresh to the logo.
    LocalizationSetter* setter = MakeSetter();
    engine::UILabel* label = AddLabel();
    Step();

    setter->SetLanguage("jp", true, false);
    EXPECT_EQ(Stored(), "jp");
    EXPECT_EQ(label->text(), "hello-en") << "the fade-out comes first";
    EXPECT_TRUE(fader->touchBlocker()->enabled());
    Step(30);
    EXPECT_EQ(label->text(), "hello-jp");
}

TEST_F(LocalizationSetterTest, OnTheTitleScreenWithoutALogoNothingIsRefreshed) {
    LocalizationSetter* setter = MakeSetter();
    engine::UILabel* label = AddLabel();
    Step();
    setter->SetLanguage("zh_Hant", true, false);
    // The choice is stored and taken, but with neither a login nor a logo nothing refreshes the
    // labels; the thirty steps rule out a refresh that merely comes late.
    Step(30);
    EXPECT_EQ(Stored(), "zh_Hant");
    EXPECT_EQ(setter->gameLanguage(), GameLanguage::zh_Hant);
    EXPECT_EQ(label->text(), "hello-en");
}

TEST_F(LocalizationSetterTest, LabelsTakeTheLanguageFontAndTheirKeysText) {
    auto font = [](const char* file) {
        auto f = std::make_shared<engine::UIFont>(file);
        return f;
    };
    engine::Resources::RegisterAsset(LocalizationSetter::LOCALIZATION_FONT_PATH_EN, font("round.ttf"));
    engine::Resources::RegisterAsset(LocalizationSetter::LOCALIZATION_FONT_PATH_ZH_HANS, font("sc.ttf"));
    LocalizationSetter* setter = MakeSetter();
    engine::UILabel* keyed = AddLabel();
    engine::UILabel* plain = AddLabel("");
    Step();
    EXPECT_EQ(keyed->font()->file(), "round.ttf");
    // The label with an empty key counts as well, since it still takes the language's font.
    EXPECT_EQ(setter->labels().size(), 2u);

    setter->SetLanguage("zh_Hans", false, false);
    EXPECT_EQ(keyed->text(), "hello-zh_Hans");
    EXPECT_EQ(keyed->font()->file(), "sc.ttf");
    EXPECT_EQ(plain->text(), "before") << "an empty key keeps the text";
    EXPECT_EQ(plain->font()->file(), "sc.ttf");

    // Japanese has no font resource here: its labels go back to the font they were made with.
    setter->SetLanguage("jp", false, false);
    EXPECT_EQ(keyed->font(), nullptr);
    EXPECT_EQ(keyed->text(), "hello-jp");

    // A destroyed label must leave the setter's list, or the next refresh would reach for a dead
    // object.
    engine::DestroyImmediate(plain->gameObject());
    EXPECT_EQ(setter->labels().size(), 1u);
}

TEST_F(LocalizationSetterTest, ADownloadedLanguagePacksTextsWinOverTheBuiltInOnes) {
    const std::string pack = hexfeast::testing::BuildPack(
        folder / "sources", "ui_localization_jp",
        {{"pack.json",
          R"({"language": "jp", "assets": [{"name": "dictionary", "kind": "text", "file": "d.json"}]})"},
         {"d.json", R"({"hello": "pack-jp", "txt_ok": "了解"})"}});
    ASSERT_FALSE(pack.empty());
    engine::StoredSettings::SetString(LocalizationSetter::SettingKey, "jp");
    LocalizationSetter* setter = MakeSetter();
    engine::UILabel* label = AddLabel();
    Step();
    ASSERT_EQ(label->text(), "hello-jp");

    std::filesystem::create_directories(folder / "assetBundle");
    // The unnamed stream closes at the end of this statement, so the whole pack is on disk before
    // the notification is posted.
    std::ofstream(folder / "assetBundle" / "ui_localization_jp.parcel", std::ios::binary) << pack;
    // The setter answers inside this call, with no Step in between. The pack's table goes over the
    // built-in one, so a key the pack lacks, such as txt_cancel, still has a text.
    NotificationCenter::defaultCenter().PostNotification(setter,
                                                         LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE);
    EXPECT_EQ(label->text(), "pack-jp");
    EXPECT_EQ(engine::Localization::Get("txt_ok"), "了解");
    EXPECT_EQ(engine::Localization::Get("txt_cancel"), "キャンセル") << "the built-in table stays under it";
}

}  // namespace
