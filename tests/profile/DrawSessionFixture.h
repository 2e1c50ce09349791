#pragma once
// The prize draw screens with a logged-in session against the local server over loopback: the
// server, the session, a home screen under a screen director, the draw screens beside it, and
// what the session's caches say the player has.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/UIEventTrigger.h"
#include "frame/ui/ScreenDirector.h"
#include "net/NetworkController.h"
#include "profile/EatDessertController.h"
#include "profile/GetMascotInDessert.h"
#include "profile/PrizeDrawScreens.h"
#include "profile/SkeletonDessertController.h"
#include "server/GameServer.h"
#include "tests/frame/ui/FaderFixture.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/profile/DrawFixture.h"

namespace hexfeast::testing {

class DrawSessionTest : public DrawTest {
  protected:
    void TearDown() override {
        DrawTest::TearDown();
        if (server) server->Stop();
    }

    // The local server, started, with the session's base address pointing at it.
    void StartServer(server::GameServerOptions options = LoopbackServerOptions()) {
        server = std::make_unique<server::GameServer>(std::move(options));
        ASSERT_GT(server->Start(), 0) << server->LastError();
        engine::Config::Instance().Set("server.baseUrl", server->BaseUrl());
    }
    // The session controller and the home screen under a screen director with a fader.
    void BuildHome() {
        profile->LoadDessertData();
        session = managers->AddComponent<NetworkController>();
        director = engine::SceneObject::New("Director", uiRoot)->AddComponent<ScreenDirector>();
        director->screenFader = AddTestFader(uiRoot);
        home = engine::SceneObject::New("Home", uiRoot);
    }
    // The prize draw screens beside the home screen, hidden once loaded.
    void PlaceDrawScreens() {
        screens = PrizeDrawScreens::Build(uiRoot, director, home);
        PrizeDrawScreens::HideAfterLoad(screens);
    }
    // Registers a fresh player and waits for the completed login.
    void LogIn() {
        session->Register();
        RunUntil([&] { return session->loginSuccessful; });
        ASSERT_TRUE(session->loginSuccessful);
    }

    // Taps through the eating screen until it closes (40 taps at most, none after a fatal failure).
    // Every mascot that shows is tapped, and `onMascotTapped` runs after each such tap; `beforeTap`
    // runs with the tap's number before each tap on the dessert.
    void TapThroughEating(const std::function<void()>& onMascotTapped,
                          const std::function<void(int tap)>& beforeTap = {}) {
        SkeletonDessertController* view = screens.eatingController->dessertView.get();
        GetMascotInDessert* slots = view->mascotInDessert.get();
        for (int tap = 0; tap < 40 && screens.eating->activeInHierarchy(); ++tap) {
            if (slots)
                for (const auto& skeleton : slots->getMascotSkeletons())
                    if (skeleton && skeleton->gameObject()->activeInHierarchy()) {
                        skeleton->gameObject()->GetComponent<engine::UIEventTrigger>()->OnClick();
                        onMascotTapped();
                        if (HasFatalFailure()) return;
                    }
            if (beforeTap) beforeTap(tap);
            if (screens.eating->activeInHierarchy()) view->OnClick();
            RunUntil([&] { return !view->dessertSkeleton || !view->dessertSkeleton->state()->GetCurrent(0); },
                     std::chrono::seconds(2));
            if (!view->dessertSkeleton) slots = nullptr;
        }
    }

    static void RunUntil(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        PumpLoopback(done, limit);
    }
    const PlayerEntity& Player() const { return *session->playerProfileResponse->playerEntity; }
    int64_t Mascots(const std::string& id) const {
        for (const auto& m :
             session->playerInventoryResponse->mascotList.value_or(std::vector<MascotInventoryEntity>{}))
            if (m.mascotId == id) return m.qty;
        return 0;
    }

    std::unique_ptr<server::GameServer> server;
    NetworkController* session = nullptr;
    ScreenDirector* director = nullptr;
    engine::SceneObject* home = nullptr;
    DrawScreens screens;
};

}  // namespace hexfeast::testing
