#pragma once
// The prize draw screens under test: a fresh engine, a data folder of this process holding the
// content packs the test installs, the English dictionary, the collection's popups and component
// kinds, and the profile store, popup manager and interface root every screen expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/DLCManager.h"
#include "content/LanguageDictionary.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Config.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIRoot.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "net/RetryRequestPopup.h"
#include "profile/CollectionComponents.h"
#include "profile/DrawPopups.h"
#include "profile/ProfileManager.h"
#include "tests/EngineFixture.h"
#include "tests/PackFixture.h"
#include "tests/TestCipher.h"
#include "tests/TestDataFolder.h"

namespace hexfeast::testing {

inline const std::filesystem::path kSamplePacks =
    std::filesystem::path(HEXFEAST_BINARY_DIR) / "packs" / "Linux";

class DrawTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = UseTestDataFolder("collection-draw");
        auto& config = engine::Config::Instance();
        config.Clear();
        UseTestCipher();
        NotificationCenter::defaultCenter().Clear();
        LanguageDictionary::ForgetLoaded();
        LanguageDictionary::Ensure("en");
        engine::Localization::setLanguage("en");
        BuildScene();
    }
    // What a fresh engine needs under the draw screens: their popups and components registered,
    // the managers with the profile store, and the interface root that the popups open on.
    void BuildScene() {
        PopupTemplates::RegisterAll();
        RetryRequestPopup::RegisterTemplate();
        DrawPopups::RegisterAll();
        CollectionComponents::RegisterAll();
        managers = engine::SceneObject::New("Managers");
        profile = managers->AddComponent<ProfileManager>();
        uiRoot = engine::SceneObject::New("UI Root");
        uiRoot->AddComponent<engine::UIRoot>();
        PopupManager::Instance()->setPopupRoot(uiRoot);
    }
    void TearDown() override {
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
        engine::Localization::Clear();
        LanguageDictionary::ForgetLoaded();
        engine::Config::Instance().Clear();
        DropTestDataFolder(folder);
    }

    // Copies sample packs into the folder the packs are loaded from.
    void InstallSamplePacks(std::initializer_list<std::string> names) {
        std::filesystem::create_directories(DLCManager::BundleFolder());
        for (const std::string& name : names)
            std::filesystem::copy_file(kSamplePacks / (name + ".parcel"),
                                       DLCManager::BundleFolder() / (name + ".parcel"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void InstallAllDessertPacks() {
        InstallSamplePacks({"dessertData", "dessert_Gacha", "dessert_mascot_1", "dessert_mascot_2",
                            "dessert_mascot_3", "dessert_mascot_4"});
        for (int i = 1; i <= 12; ++i) InstallSamplePacks({"dessert_dessert_" + std::to_string(i)});
    }
    // Builds a pack from these sources into the packs folder.
    void InstallPack(const std::string& name, const PackFiles& files) {
        std::string error;
        const std::string bytes = BuildPack(folder / "sources", name, files, &error);
        ASSERT_FALSE(bytes.empty()) << error;
        std::filesystem::create_directories(DLCManager::BundleFolder());
        std::ofstream(DLCManager::BundleFolder() / (name + ".parcel"), std::ios::binary) << bytes;
    }

    // The topmost popup when it is of type T and not closing.
    template <typename T>
    static T* TopPopup() {
        auto* top = dynamic_cast<T*>(PopupManager::Instance()->GetToppestPopup());
        return top && !top->isClosing() ? top : nullptr;
    }

    std::filesystem::path folder;
    engine::SceneObject* managers = nullptr;
    engine::SceneObject* uiRoot = nullptr;
    ProfileManager* profile = nullptr;
};

}  // namespace hexfeast::testing
