// bench-deps: app_scenes engine_render
// A drawn frame of every scene the game registers, offscreen at 720 x 1280 through the SDL
// renderer, once the scene has settled (its opening tweens done). "Demo" is the anchor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "frame/NotificationCenter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

void BM_DrawnSceneFrame(benchmark::State& state, const std::string& scene) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::Engine::Reset();
    hexfeast::NotificationCenter::defaultCenter().Clear();
    hexfeast::SceneRegistry::RegisterAll();
    engine::FrameDrawer::Attach(renderer.get());
    auto& e = engine::Engine::Get();
    hexfeast::SceneRegistry::Open(scene);
    e.RunFrames(120, kFrame);
    for (auto _ : state) e.Step(kFrame);
    engine::FrameDrawer::Attach(nullptr);
    engine::Engine::Reset();
}

// One benchmark per registered scene, registered before the run so the list never drifts.
const bool registered = [] {
    engine::Engine::Reset();
    hexfeast::SceneRegistry::RegisterAll();
    for (const std::string& name : engine::Engine::Get().scenes().sceneNames())
        benchmark::RegisterBenchmark(("BM_DrawnSceneFrame/" + name).c_str(), BM_DrawnSceneFrame, name)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    engine::Engine::Reset();
    return true;
}();

}  // namespace
