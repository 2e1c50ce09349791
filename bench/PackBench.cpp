// bench-deps: content tools server net
// Content packs: opening a dessert pack and loading its skeleton, and a whole first-start
// download (language check, language walk, app verification, content walk) of every pack over
// loopback into a fresh data folder. The sample packs of the build are used when it made them,
// else the loopback test's own packs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/DLCManager.h"
#include "content/LangManager.h"
#include "engine/bundle/Parcel.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "frame/NotificationCenter.h"
#include "server/GameServer.h"
#include "tests/content/LoopbackPacks.h"
#include "tests/content/StartRoad.h"

namespace {

namespace fs = std::filesystem;
using namespace hexfeast;

const fs::path& Scratch() {
    static const fs::path folder =
        fs::temp_directory_path() / ("hexfeast-bench-packs-" + std::to_string(::getpid()));
    return folder;
}

// The folder served as "AssetBundle/", and the dessert pack to open.
struct Host {
    fs::path folder;
    fs::path dessertPack;
};

// Made afresh by each run of a benchmark, which removes the scratch folder at its end.
Host Packs() {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const fs::path built = fs::path(HEXFEAST_BINARY_DIR) / "packs";
    const fs::path index = built / "Linux" / "index.json";
    if (fs::exists(index)) {
        const auto j = nlohmann::json::parse(*engine::AtomicFile::Read(index));
        for (const auto& f : j["content"]["files"]) {
            const std::string name = f;
            if (name.rfind("dessert_", 0) == 0 && name != "dessert_Gacha.parcel")
                return Host{built, built / "Linux" / name};
        }
    }
    const auto packs = testing::LoopbackPacks(Scratch() / "host");
    return Host{packs.folder, packs.folder / "Linux" / (packs.dessertPack + ".parcel")};
}

void BM_OpenPackAndLoadSkeleton(benchmark::State& state) {
    engine::DataFolder::SetOverride(Scratch() / "data");
    const Host packs = Packs();
    const fs::path file = packs.dessertPack;
    for (auto _ : state) {
        auto pack = engine::Parcel::Open(file);
        std::string skeleton;
        for (const auto& a : pack->manifest().assets)
            if (a.kind == engine::PackAssetKind::Skeleton) skeleton = a.name;
        auto data = pack->Load<engine::SkeletonDataAsset>(skeleton);
        if (!data) state.SkipWithError("no skeleton in the dessert pack");
        benchmark::DoNotOptimize(data);
    }
    state.SetLabel(file.filename().string());
    fs::remove_all(Scratch());
}
BENCHMARK(BM_OpenPackAndLoadSkeleton)->Unit(benchmark::kMicrosecond);

void BM_FirstStartDownload(benchmark::State& state) {
    auto& config = engine::Config::Instance();
    config.Set("cipher.key", "0123456789abcdef");
    config.Set("cipher.iv", "fedcba9876543210");
    server::GameServerOptions options;
    options.cipherKey = "0123456789abcdef";
    options.cipherIv = "fedcba9876543210";
    const Host packs = Packs();
    options.assetDir = packs.folder.string();
    options.log = [](const std::string&) {};
    server::GameServer host(options);
    host.Start();
    config.Set("server.baseUrl", host.BaseUrl());
    int64_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        NotificationCenter::defaultCenter().Clear();
        fs::remove_all(Scratch() / "data");
        engine::DataFolder::SetOverride(Scratch() / "data");
        auto* managers = engine::SceneObject::New("packs");
        auto* lang = managers->AddComponent<LangManager>();
        auto* dlc = managers->AddComponent<DLCManager>();
        state.ResumeTiming();
        if (!testing::StartRoad::FirstStart(*lang, *dlc, "en")) state.SkipWithError("the first start failed");
        state.PauseTiming();
        bytes = 0;
        for (const auto& e : fs::directory_iterator(BundleDownloader::BundleFolder()))
            bytes += static_cast<int64_t>(e.file_size());
        state.ResumeTiming();
    }
    state.counters["packBytes"] = static_cast<double>(bytes);
    host.Stop();
    engine::Engine::Reset();
    fs::remove_all(Scratch());
}
BENCHMARK(BM_FirstStartDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
