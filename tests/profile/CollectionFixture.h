#pragma once
// The collection screens against the local server over loopback: a logged-in fresh player, the
// screens built from their templates under the interface root, and helpers to read what they show.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/services/Services.h"
#include "engine/storage/Config.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIRoot.h"
#include "frame/UITopPanel.h"
#include "frame/ui/ClassicPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "net/EnvelopeDecoder.h"
#include "net/NetworkController.h"
#include "profile/CollectionLinks.h"
#include "profile/CollectionScreens.h"
#include "profile/ProfileManager.h"
#include "server/GameServer.h"
#include "tests/net/LoopbackFixture.h"

namespace hexfeast::testing {

using namespace std::chrono_literals;

class CollectionTest : public LoopbackTest {
  protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        UseDataFolder("collection");
        PopupTemplates::RegisterAll();
        CollectionScreens::RegisterAll();
        engine::Localization::Set("en", {{"OnRewardAcceptResponseSuccess", "Reward received!"},
                                         {"OnRewardAcceptAllResponseSuccess", "All rewards received!"},
                                         {"22001", "Unknown item."},
                                         {"22004", "Gone or expired."}});
        engine::Localization::setLanguage("en");
        uiRoot = engine::SceneObject::New("UI Root");
        uiRoot->AddComponent<engine::UIRoot>();
        engine::SceneObject* managers = engine::SceneObject::New("StaticManagerLoader");
        engine::DontDestroyOnLoad(managers);
        managers->AddComponent<ProfileManager>();
        session = managers->AddComponent<NetworkController>();
        // The menu's top bar, which shows what the screens credit.
        engine::SceneObject::New("TopBar", uiRoot)->AddComponent<UITopPanel>();
    }
    // The sample packs in the data folder, as a first start downloads them.
    void InstallSamplePacks() {
        std::filesystem::create_directories(folder / "assetBundle");
        for (const auto& pack : std::filesystem::directory_iterator(
                 std::filesystem::path(HEXFEAST_BINARY_DIR) / "packs" / "Linux"))
            std::filesystem::copy_file(pack.path(), folder / "assetBundle" / pack.path().filename());
    }
    // Registers and logs in a fresh player on the local server.
    void Login() {
        ASSERT_GT(game.Start(), 0) << game.LastError();
        engine::Config::Instance().Set("server.baseUrl", game.BaseUrl());
        session->Register();
        ASSERT_TRUE(Pump([&] { return session->loginSuccessful; }));
        Settle();
        game.ClearRecords();
    }
    // A screen from its template under the interface root (shown at once).
    template <typename T>
    T* OpenScreen(const char* path) {
        engine::SceneObject* screen =
            engine::Instantiate(engine::Resources::Load<engine::Prefab>(path), uiRoot);
        return screen ? screen->GetComponent<T>() : nullptr;
    }
    static void Reshow(engine::Component* screen) {
        screen->gameObject()->SetActive(false);
        screen->gameObject()->SetActive(true);
    }

    // Closes every popup (messages the test has read).
    void CloseAll() {
        PopupManager::Instance()->DestroyAllPopup();
        Settle();
    }

    // A reply record made from its envelope, as the transport would post it.
    template <typename T>
    static std::shared_ptr<T> Reply(std::string_view action, nlohmann::json data, int64_t status = 0) {
        nlohmann::json envelope = {{"status", status}, {"exception", status ? "failed" : ""}, {"data", data}};
        std::shared_ptr<BaseResponse> reply =
            EnvelopeDecoder::DecodeEnvelope(action, std::move(envelope)).reply;
        return std::dynamic_pointer_cast<T>(reply);
    }
    static void Post(const std::string& name, std::shared_ptr<BaseResponse> reply) {
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, name, engine::Table::Make({{"data", engine::Value::Of(std::move(reply))}}));
    }
    // The rows of a screen's grid (rows destroyed this frame go at its end).
    template <typename Screen>
    static std::vector<engine::SceneObject*> Rows(Screen* screen) {
        return screen->grid->gameObject()->children();
    }

    NetworkController* session = nullptr;
    engine::SceneObject* uiRoot = nullptr;
    // The addresses the browser was asked to open.
    static std::vector<std::string> Opened() {
        std::vector<std::string> out;
        for (const auto& call : engine::Services::LocalWebBrowser().calls.all())
            out.push_back(call.args.at(0));
        return out;
    }
};

}  // namespace hexfeast::testing
