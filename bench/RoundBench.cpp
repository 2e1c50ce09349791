// bench-deps: game
// The full game scene (display, mascots, particles, scenery) in the middle of a round: one frame
// in which a chain explodes during a fever with a mascot help's particles in flight, headless and
// drawn offscreen; and a whole round from its announcement through Ready/Go, 60 s of play with a
// chain every 0.5 s, time-up and bonus time to the finish.
#include <benchmark/benchmark.h>

#include <memory>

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

// Counts the finish notifications, so a round is known to have run to its end.
class FinishCount : public engine::Object {
  public:
    FinishCount() {
        NotificationCenter::defaultCenter().RegisterObserver(
            JewelController::GAME_FINISH_NOTIFICATION,
            notificationDelegate::Function(this, [this](const Notification&) { ++count; }));
    }
    int count = 0;
};

// The game entered as a game enters it, announced as the loading scene goes and left in Ready.
JewelController* OpenRound(uint32_t seed) {
    engine::Engine::Reset();
    NotificationCenter::defaultCenter().Clear();
    GameRandom::Seed(seed);
    return EnterGame(std::make_shared<JewelGameSetup>(nullptr, nullptr), kFrame);
}

// Arg 0: headless; 1: drawn offscreen through the SDL renderer.
void BM_RoundFrameFeverChainAndMagic(benchmark::State& state) {
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (state.range(0) == 1) {
        renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280);
        if (!renderer) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        engine::FrameDrawer::Attach(renderer.get());
    }
    JewelController* c = OpenRound(11);
    auto& e = engine::Engine::Get();
    e.Step(3.05f);  // Ready and Go
    e.RunFrames(2, kFrame);
    int64_t chains = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A long round in a lasting fever, with the last help's particles still flying.
        if (c->getRemainTime() < 20.f) c->PrepareRound();
        if (!c->isFever()) c->AddFeverEnergy(25);
        e.RunFrames(40, kFrame);
        const bool drawn = DrawChain(*c);
        state.ResumeTiming();
        e.Step(kFrame);
        chains += drawn;
    }
    state.counters["chains"] = static_cast<double>(chains);
    state.counters["fever"] = c->isFever() ? 1 : 0;
    engine::FrameDrawer::Attach(nullptr);
    engine::Engine::Reset();
}
BENCHMARK(BM_RoundFrameFeverChainAndMagic)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Announcement to finish request: 3 s of Ready/Go, 60 s of play, 3.5 s of signs and 2 s of bonus.
void BM_WholeRoundToTheFinish(benchmark::State& state) {
    int64_t chains = 0, finished = 0;
    for (auto _ : state) {
        state.PauseTiming();
        JewelController* c = OpenRound(23);
        FinishCount finish;
        auto& e = engine::Engine::Get();
        state.ResumeTiming();
        // Fevers lengthen the round by 4 s each; the loop ends with the finish.
        for (int frame = 0; frame < 150 * 60 && !finish.count; ++frame) {
            if (frame % 30 == 0 && c->getGameState() == GameState::Playing) chains += DrawChain(*c);
            e.Step(kFrame);
        }
        finished += finish.count;
        benchmark::DoNotOptimize(c->getScore());
    }
    state.counters["chains"] =
        benchmark::Counter(static_cast<double>(chains), benchmark::Counter::kAvgIterations);
    state.counters["finished"] =
        benchmark::Counter(static_cast<double>(finished), benchmark::Counter::kAvgIterations);
    engine::Engine::Reset();
}
BENCHMARK(BM_WholeRoundToTheFinish)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
