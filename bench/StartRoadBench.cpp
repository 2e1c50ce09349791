// bench-deps: frame_menu server net
// The start-up road's cost: from a fresh start of the main scene (engine, scene and managers made)
// to the login's completion, against the local server over loopback, as CPU time. "Game" is the
// main thread's CPU (the game's own work); "Process" adds the server's threads. A first start
// registers and downloads every pack; a later start logs in and downloads nothing.
#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "frame/MainScene.h"
#include "frame/NotificationCenter.h"
#include "frame/UISplashScreen.h"
#include "game/SceneSwitcher.h"
#include "net/NetworkManager.h"
#include "server/GameServer.h"

namespace {

using namespace hexfeast;
namespace fs = std::filesystem;

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Road {
    fs::path folder = fs::temp_directory_path() / ("hexfeast-bench-start-" + std::to_string(getpid()));
    std::unique_ptr<server::GameServer> game;

    Road() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        fs::remove_all(folder);
        server::GameServerOptions options;
        options.cipherKey = "0123456789abcdef";
        options.cipherIv = "fedcba9876543210";
        options.log = [](const std::string&) {};
        options.dataDir = (folder / "server").string();
        options.assetDir = (fs::path(HEXFEAST_BINARY_DIR) / "packs").string();
        game = std::make_unique<server::GameServer>(options);
        game->Start();
    }
    ~Road() {
        engine::Engine::Reset();
        game.reset();
        fs::remove_all(folder);
    }
    // One start of the game, up to the login's completion; false when it did not come.
    bool Start(const fs::path& data) {
        engine::Engine::Reset();
        NotificationCenter::defaultCenter().Clear();
        NetworkManager::SetReloadHandler({});
        SceneSwitcher::Instance().ClearParams();
        auto& config = engine::Config::Instance();
        config.Clear();
        config.Set("cipher.key", "0123456789abcdef");
        config.Set("cipher.iv", "fedcba9876543210");
        config.Set("server.baseUrl", game->BaseUrl());
        engine::DataFolder::SetOverride(data);
        MainScene::Register();
        auto& engine = engine::Engine::Get();
        engine.scenes().LoadScene(MainScene::kName);
        auto& http = engine::CurlHttpClient::Shared();
        bool pressed = false;
        for (int frame = 0; frame < 20000; ++frame) {
            engine.RunFrames(1);
            UISplashScreen* title = engine::FindObjectOfType<UISplashScreen>();
            if (!title) continue;
            if (title->isLoginComplete) return true;
            if (!pressed && !title->coverSprite) {
                title->LoginToMainMenu();
                pressed = true;
            }
            if (http.running() > 0) http.Wait(2);
        }
        return false;
    }
};

void Measure(benchmark::State& state, bool firstStart) {
    Road road;
    const fs::path returning = road.folder / "returning";
    if (!firstStart && !road.Start(returning)) state.SkipWithError("the first start did not log in");
    static int run = 0;
    for (auto _ : state) {
        const fs::path data = firstStart ? road.folder / ("fresh" + std::to_string(run++)) : returning;
        const double g0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID), p0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        if (!road.Start(data)) state.SkipWithError("the login did not complete");
        const double game = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - g0;
        const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - p0;
        state.SetIterationTime(game);
        state.counters["Game_ms"] = game * 1e3;
        state.counters["Process_ms"] = process * 1e3;
    }
}

void BM_FirstStartToLoginComplete(benchmark::State& state) {
    Measure(state, true);
}
void BM_LaterStartToLoginComplete(benchmark::State& state) {
    Measure(state, false);
}
BENCHMARK(BM_FirstStartToLoginComplete)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7);
BENCHMARK(BM_LaterStartToLoginComplete)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7);

}  // namespace
