#pragma once
// Shared by the tests that drive the client against the local server over loopback: frames pumped
// with the HTTP client waited on in between, a data folder of the test's own, the server, what it
// received, and the popups the screens open.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/http/CurlHttpClient.h"
#include "frame/ui/ClassicPopup.h"
#include "frame/ui/PopupManager.h"
#include "server/GameServer.h"
#include "tests/TestDataFolder.h"
#include "tests/net/TransportFixture.h"

namespace hexfeast::testing {

// Frames of 1/60 s until the condition holds, waiting on the loopback in between; false when the
// limit passed first.
inline bool PumpLoopback(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Engine::Get().RunFrames(1, 1.f / 60.f);
        engine::CurlHttpClient::Shared().Wait(2);
    }
    return true;
}

// Requests of that path the server received.
inline size_t ReceivedOf(const server::GameServer& game, std::string_view path) {
    size_t n = 0;
    for (const auto& r : game.Received()) n += r.path == path;
    return n;
}

class LoopbackTest : public TransportTest {
  protected:
    void TearDown() override {
        TransportTest::TearDown();
        if (!folder.empty()) DropTestDataFolder(folder);
    }

    // The test's own data folder below this process's scratch folder of that name.
    void UseDataFolder(const std::string& name) { folder = UseTestDataFolder(name); }

    static bool Pump(const std::function<bool()>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return PumpLoopback(done, limit);
    }
    // Frames until nothing is in flight, then that many more so popups finish opening or closing.
    static void Settle(int frames = 40) {
        Pump([] { return engine::CurlHttpClient::Shared().running() == 0; });
        for (int i = 0; i < frames; ++i) {
            Step();
            engine::CurlHttpClient::Shared().Wait(1);
        }
    }
    size_t Received(std::string_view path) const { return ReceivedOf(game, path); }

    // The topmost popup of type T that is not closing, or null.
    template <typename T>
    static T* Open() {
        T* p = PopupManager::Instance()->GetToppestPopup<T>();
        return p && !p->isClosing() ? p : nullptr;
    }
    static std::string Content(ClassicPopup* popup) { return popup ? popup->m_content->text() : "(none)"; }

    std::filesystem::path folder;
    server::GameServer game{LoopbackServerOptions()};
};

}  // namespace hexfeast::testing
