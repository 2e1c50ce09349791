#pragma once
// A fresh data folder and dictionary per test, a device language, a setter made on demand, and
// the pieces a language switch touches: a screen fader, a title logo, labels and fonts.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/LanguageDictionary.h"
#include "content/LocalizationSetter.h"
#include "engine/services/Device.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "tests/EngineFixture.h"
#include "tests/TestFolder.h"
#include "tests/frame/ui/FaderFixture.h"

namespace hexfeast::testing {

class LocalizationTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = ProcessFolder("l10n");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetOverride(folder);
        engine::StoredSettings::Reload();
        engine::Localization::Clear();
        LanguageDictionary::ForgetLoaded();
        engine::Device::SetLanguageOverride("English");
        // Small dictionaries of our own, so the tests do not hang on the game's texts.
        for (const char* lang : {"en", "zh_Hant", "zh_Hans", "jp"}) {
            engine::Localization::Set(lang, {{"hello", std::string("hello-") + lang}});
            LanguageDictionary::MarkLoaded(lang);
        }
    }
    void TearDown() override {
        engine::Device::SetLanguageOverride({});
        engine::Localization::Clear();
        LanguageDictionary::ForgetLoaded();
        engine::DataFolder::SetOverride({});
        engine::StoredSettings::Reload();
        std::filesystem::remove_all(folder);
        EngineTest::TearDown();
    }

    LocalizationSetter* MakeSetter() {
        return engine::SceneObject::New("Loader")->AddComponent<LocalizationSetter>();
    }
    static ScreenFader* AddFader() { return AddTestFader(); }
    static std::string Stored() {
        return engine::StoredSettings::GetString(LocalizationSetter::SettingKey, "<none>");
    }

    std::filesystem::path folder;
};

}  // namespace hexfeast::testing
