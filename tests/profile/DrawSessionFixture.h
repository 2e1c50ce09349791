#pragma once
// The prize draw screens with a logged-in session against the local server over loopback: the
// server, the session, a home screen under a screen director, the draw screens beside it, and
// what the session's caches say the player has.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "frame/ui/ScreenDirector.h"
#include "net/NetworkController.h"
#include "profile/PrizeDrawScreens.h"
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
