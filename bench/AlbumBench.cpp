// bench-deps: profile_collection server engine_render
// Opening the album with every sample dessert discovered, drawn offscreen at 720 x 1280: the frame
// that builds the pages and shows the first dessert, and a frame while the pages are dragged.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/ResourceManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupTemplates.h"
#include "net/EnvelopeDecoder.h"
#include "net/NetworkController.h"
#include "profile/CollectionScreens.h"
#include "profile/ProfileManager.h"

namespace {

namespace fs = std::filesystem;
using namespace hexfeast;
// Simulated step handed to the engine for each frame, so a run advances by the same amounts
// however long a frame really takes to draw.
constexpr float kFrame = 1.f / 60.f;

// A fresh engine with the sample packs installed, the catalogue read and every dessert discovered.
struct AlbumWorld {
    // Null when no offscreen renderer can be made. The constructor still completes then, so each
    // benchmark tests this member before using the world. As a member it outlives the destructor
    // body, which detaches it from the drawer first.
    std::unique_ptr<engine::SdlRenderer> renderer =
        engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280);
    fs::path folder = fs::temp_directory_path() / "hexfeast-album-bench";
    engine::SceneObject* uiRoot = nullptr;

    // The order matters: engine and message bus are emptied first, the packs are in place before
    // the data folder points at them, and the dessert data is loaded before its tables are walked
    // to build the reply.
    AlbumWorld() {
        engine::Engine::Reset();
        NotificationCenter::defaultCenter().Clear();
        // Clears what an interrupted run left behind. The copies below use the default options,
        // under which copying onto an existing file throws.
        fs::remove_all(folder);
        fs::create_directories(folder / "assetBundle");
        for (const auto& pack : fs::directory_iterator(fs::path(HEXFEAST_BINARY_DIR) / "packs" / "Linux"))
            fs::copy_file(pack.path(), folder / "assetBundle" / pack.path().filename());
        engine::DataFolder::SetOverride(folder);
        engine::Config::Instance().Set("cipher.key", "0123456789abcdef");
        engine::Config::Instance().Set("cipher.iv", "fedcba9876543210");
        PopupTemplates::RegisterAll();
        CollectionScreens::RegisterAll();
        uiRoot = engine::SceneObject::New("UI Root");
        auto* root = uiRoot->AddComponent<engine::UIRoot>();
        root->scalingStyle = engine::UIRoot::Scaling::Constrained;
        // Equal to the renderer's height of 1280.
        root->manualHeight = 1280;
        engine::SceneObject* managers = engine::SceneObject::New("Managers");
        auto* profile = managers->AddComponent<ProfileManager>();
        auto* session = managers->AddComponent<NetworkController>();
        managers->AddComponent<ResourceManager>();
        profile->LoadDessertData();
        // Starting from explicit arrays means an empty table is sent as an empty list, not as
        // null.
        nlohmann::json desserts = nlohmann::json::array(), mascots = nlohmann::json::array();
        for (const auto& [id, data] : profile->dessertDataTable())
            desserts.push_back({{"dessert_id", id}, {"discover", true}});
        for (const auto& [id, data] : profile->mascotDataTable())
            mascots.push_back({{"mascot_id", id}, {"discover", true}});
        // Built in the shape of a server reply, so discovery goes through the decoder like a real
        // answer. It starts as plain JSON, so no encryption step is needed here.
        nlohmann::json envelope = {{"status", 0},
                                   {"exception", ""},
                                   {"data", {{"publish_dessert", desserts}, {"publish_mascot", mascots}}}};
        std::shared_ptr<BaseResponse> reply =
            EnvelopeDecoder::DecodeEnvelope("retPlayerDictionary", envelope).reply;
        // The cast gives null if the decoder returned no reply or a record of another type. The
        // session would then hold no dictionary and nothing would be marked as discovered.
        session->playerDictionaryResponse = std::dynamic_pointer_cast<retPlayerDictionaryResponse>(reply);
        engine::FrameDrawer::Attach(renderer.get());
        // Two frames run before any timing, which keeps the first updates of the UI root and the
        // managers out of both benchmarks.
        engine::Engine::Get().RunFrames(2, kFrame);
    }
    // Detaching comes first because the drawer was given a bare pointer to the renderer, which is
    // destroyed only after this body. The engine is reset before the folder its packs came from is
    // deleted.
    ~AlbumWorld() {
        engine::FrameDrawer::Attach(nullptr);
        engine::Engine::Reset();
        engine::DataFolder::SetOverride({});
        fs::remove_all(folder);
    }
    // Adds one more album under the UI root on each call. The caller removes it, or leaves it to
    // the engine reset in the destructor.
    engine::SceneObject* Open() {
        return engine::Instantiate(
            engine::Resources::Load<engine::Prefab>(CollectionScreens::AlbumScreenPath), uiRoot);
    }
};

// Timed per iteration: loading and instantiating the prefab plus one frame. The world is shared by
// the iterations of a run, so only the album itself is new each time.
void BM_AlbumFirstFrame(benchmark::State& state) {
    AlbumWorld world;
    if (!world.renderer) return state.SkipWithError("no offscreen renderer");
    for (auto _ : state) {
        engine::SceneObject* album = world.Open();
        engine::Engine::Get().Step(kFrame);
        // Destroying the album and stepping one frame without it stay untimed, so the next
        // iteration starts from an empty UI root.
        state.PauseTiming();
        engine::DestroyImmediate(album);
        engine::Engine::Get().Step(kFrame);
        state.ResumeTiming();
    }
}

void BM_AlbumScrollFrame(benchmark::State& state) {
    AlbumWorld world;
    if (!world.renderer) return state.SkipWithError("no offscreen renderer");
    engine::SceneObject* album = world.Open();
    // Half a simulated second passes untimed, which leaves the cost of building the pages out of
    // the scroll figures.
    engine::Engine::Get().RunFrames(30, kFrame);
    // The path follows object names inside the album prefab, so renaming either object there means
    // changing it here.
    auto* view = album->Find("DessertTab/Pages View")->GetComponent<engine::UIScrollView>();
    float direction = -1.f;
    int frame = 0;
    for (auto _ : state) {
        // Back and forth across the pages, as a finger drags them.
        if (++frame % 60 == 0) direction = -direction;
        // The requested moves stay within a band: frames 1 to 59 add up to -708, frames 60 to 119
        // bring that to +12, and the next 60 return it to -708.
        view->MoveRelative({direction * 12.f, 0.f, 0.f});
        engine::Engine::Get().Step(kFrame);
    }
}

BENCHMARK(BM_AlbumFirstFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AlbumScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
