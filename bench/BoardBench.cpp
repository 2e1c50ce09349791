// bench-deps: game
// The game scene's frame step while a chain explodes on a full board, and a whole simulated round
// of 60 s in which a scripted player draws a valid chain every 0.5 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ChainPlayer.h"
#include "bench/GameEntry.h"
#include "engine/core/Engine.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "frame/NotificationCenter.h"
#include "game/GameRandom.h"
#include "game/JewelController.h"

namespace {

using namespace hexfeast;
using hexfeast::bench::DrawChain;
using hexfeast::bench::EnterGame;
constexpr float kFrame = 1.f / 60.f;

JewelController* LoadGame(uint32_t seed, float extraSeconds) {
    engine::Engine::Reset();
    NotificationCenter::defaultCenter().Clear();
    GameRandom::Seed(seed);
    auto bonuses = std::make_shared<std::vector<BonusEntity>>();
    if (extraSeconds > 0.f) {
        BonusEntity b;
        b.effectType = 5;
        b.amplitude = static_cast<int64_t>(extraSeconds);
        bonuses->push_back(b);
    }
    JewelController* c = EnterGame(std::make_shared<JewelGameSetup>(nullptr, bonuses), kFrame);
    auto& e = engine::Engine::Get();
    e.Step(3.05f);  // Ready and Go; then the board is dealt
    e.RunFrames(2, kFrame);
    return c;
}

// One frame in which a fresh chain goes off (its bursts, refill requests, scoring and posts).
// Arg 0: headless; 1: drawn offscreen through the SDL renderer, counting the art rasterised and
// the pictures composed in the timed frames.
void BM_Prototype2FrameWithExplodingChain(benchmark::State& state) {
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (state.range(0) == 1) {
        renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280);
        if (!renderer) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        engine::FrameDrawer::Attach(renderer.get());
    }
    JewelController* c = LoadGame(11, 1e6f);
    auto& e = engine::Engine::Get();
    int64_t chains = 0, rasters = 0, composed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.RunFrames(40, kFrame);  // the previous chain's cells have refilled
        const bool drawn = DrawChain(*c);
        const int64_t rastersBefore = renderer ? renderer->textures().rasterCount() : 0;
        const int64_t composedBefore = renderer ? renderer->composed().composeCount() : 0;
        state.ResumeTiming();
        e.Step(kFrame);
        chains += drawn;
        if (renderer) {
            rasters += renderer->textures().rasterCount() - rastersBefore;
            composed += renderer->composed().composeCount() - composedBefore;
        }
    }
    state.counters["chains"] = static_cast<double>(chains);
    if (renderer) {
        state.counters["rasters"] = static_cast<double>(rasters);
        state.counters["composed"] = static_cast<double>(composed);
    }
    engine::FrameDrawer::Attach(nullptr);
    engine::Engine::Reset();
}
BENCHMARK(BM_Prototype2FrameWithExplodingChain)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Each drawn iteration also draws its 40 untimed set-up frames, which the iteration count chosen
// from the timed frame alone does not allow for: a fixed count keeps the run to seconds.
BENCHMARK(BM_Prototype2FrameWithExplodingChain)
    ->Arg(1)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A whole round: 60 s at 60 frames a second, a chain every 0.5 s, headless.
void BM_SimulatedRound60s(benchmark::State& state) {
    int64_t chains = 0;
    for (auto _ : state) {
        state.PauseTiming();
        JewelController* c = LoadGame(23, 0.f);
        auto& e = engine::Engine::Get();
        state.ResumeTiming();
        for (int frame = 0; frame < 3600; ++frame) {
            if (frame % 30 == 0 && c->getGameState() == GameState::Playing) chains += DrawChain(*c);
            e.Step(kFrame);
        }
        benchmark::DoNotOptimize(c->getScore());
    }
    state.counters["chains"] =
        benchmark::Counter(static_cast<double>(chains), benchmark::Counter::kAvgIterations);
    engine::Engine::Reset();
}
BENCHMARK(BM_SimulatedRound60s)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
