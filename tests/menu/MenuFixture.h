#pragma once
// The main scene against the local game server over loopback, as a fresh install starts it: a
// data folder of its own, the sample packs the build made, the test cipher pair. The server keeps
// its state between the two starts of one test, as the real one would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Input.h"
#include "frame/MainScene.h"
#include "frame/NotificationCenter.h"
#include "frame/UISplashScreen.h"
#include "frame/UITopPanel.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "game/BoardCamera.h"
#include "game/JewelObject.h"
#include "game/SceneSwitcher.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "server/GameServer.h"
#include "tests/TestCipher.h"
#include "tests/TestFolder.h"
#include "tests/net/TransportFixture.h"

namespace hexfeast::testing {

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = ProcessFolder("menu") / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        server::GameServerOptions options = LoopbackServerOptions();
        options.dataDir = (folder / "server").string();
        options.assetDir = (std::filesystem::path(HEXFEAST_BINARY_DIR) / "packs").string();
        ConfigureServer(options);
        game = std::make_unique<server::GameServer>(options);
        ASSERT_GT(game->Start(), 0) << game->LastError();
        FreshProcess([this] { BeforeLoad(); });
    }
    void TearDown() override {
        engine::Engine::Reset();
        NotificationCenter::defaultCenter().Clear();
        engine::Config::Instance().Clear();
        engine::DataFolder::SetOverride({});
        game.reset();
        std::filesystem::remove_all(folder);
    }

    // What a new start of the game has: a fresh engine, bus and scene switcher on the same data
    // folder, and the main scene loaded and started. `beforeLoad` runs on the fresh engine first.
    void FreshProcess(const std::function<void()>& beforeLoad = {}) {
        engine::Engine::Reset();
        NotificationCenter::defaultCenter().Clear();
        NetworkManager::SetReloadHandler({});
        SceneSwitcher& switcher = SceneSwitcher::Instance();
        switcher.ClearParams();
        switcher.currentScene.clear();
        switcher.previousScene.clear();
        auto& config = engine::Config::Instance();
        config.Clear();
        UseTestCipher();
        config.Set("server.baseUrl", game->BaseUrl());
        config.Set("server.connectTimeoutSeconds", 2);
        config.Set("server.stallTimeoutSeconds", 1);
        engine::DataFolder::SetOverride(folder / "data");
        if (beforeLoad) beforeLoad();
        MainScene::Register();
        engine::Engine::Get().scenes().LoadScene(MainScene::kName);
        Step(2);
    }

    // What a test listens to, before the scene's own observers register.
    virtual void BeforeLoad() {}
    // What a test changes in the server it plays against.
    virtual void ConfigureServer(server::GameServerOptions&) {}

    static void Step(int frames = 1, float dt = 1.f / 60.f) { engine::Engine::Get().RunFrames(frames, dt); }
    // Frames of 1/60 s until the condition holds, waiting on the loopback in between.
    static bool Pump(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        auto& http = engine::CurlHttpClient::Shared();
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            if (http.running() > 0) http.Wait(2);
        }
        return true;
    }
    // Frames until nothing is in flight and no popup is opening or closing.
    static void Settle() {
        Pump([] { return engine::CurlHttpClient::Shared().running() == 0; });
        Step(40);
    }
    static void StepTenMinutes() {
        for (int i = 0; i < 600; ++i) Step(1, 1.f);
    }

    static UISplashScreen* Title() { return engine::FindObjectOfType<UISplashScreen>(); }
    static engine::SceneObject* Screen(const std::string& name) { return engine::FindObject(name); }
    // A click on the control, as its button receives one.
    static void Click(engine::SceneObject* control) {
        ASSERT_NE(control, nullptr);
        Utilities::sendOnClickToTarget(control);
    }
    static bool MenuShown() {
        engine::SceneObject* menu = Screen("UI Root/MainPanel");
        engine::SceneObject* title = Screen("UI Root/TitleScreen");
        return menu && menu->activeInHierarchy() && (!title || !title->activeInHierarchy());
    }
    // The splash is over and the start button is there to press.
    static bool TitleReady() {
        UISplashScreen* title = Title();
        return title && !title->coverSprite && !(title->touchBlocker && title->touchBlocker->activeSelf());
    }
    static void PressStart() {
        ASSERT_TRUE(Pump(TitleReady)) << "the title waits for its start button";
        Title()->LoginToMainMenu();
    }
    // The finger down on the first jewel, over the others one frame each, and lifted: frames of
    // 1/30 s, as a round is played.
    static void DrawChain(const std::vector<JewelObject*>& chain) {
        constexpr float frame = 1.f / 30.f;
        BoardCamera* camera = engine::FindObjectOfType<BoardCamera>();
        auto at = [camera](JewelObject* j) { return camera->WorldToScreenPoint(j->transform().position()); };
        engine::Input::QueuePointerDown(at(chain[0]));
        Step(1, frame);
        for (size_t i = 1; i < chain.size(); ++i) {
            engine::Input::QueuePointerMove(at(chain[i]));
            Step(1, frame);
        }
        engine::Input::QueuePointerUp(at(chain.back()));
        Step(1, frame);
    }
    static BasePopup* TopPopup() {
        return PopupManager::AnyInstance() ? PopupManager::Instance()->GetToppestPopup() : nullptr;
    }
    std::vector<std::string> ReceivedPaths() const {
        std::vector<std::string> out;
        for (const auto& r : game->Received()) out.push_back(r.path);
        return out;
    }

    std::filesystem::path folder;
    std::unique_ptr<server::GameServer> game;
};

}  // namespace hexfeast::testing
