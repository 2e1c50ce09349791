// bench-deps: engine_tween
// The tween step: 10,000 running tweens (endless yoyo loops, so none ends during the run), as
// float tweens through a getter and a setter, and as local moves of scene objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace {

constexpr int kTweens = 10'000;
constexpr float kFrame = 1.f / 60.f;

void BM_StepFloatTweens(benchmark::State& state) {
    engine::Engine::Reset();
    std::vector<float> values(kTweens, 0.f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[i];
        engine::Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 0.5f + 0.0001f * i)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    auto& manager = engine::TweenManager::Get();
    for (auto _ : state) {
        manager.Step(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Engine::Reset();
}
BENCHMARK(BM_StepFloatTweens)->Unit(benchmark::kMicrosecond);

void BM_StepLocalMoves(benchmark::State& state) {
    engine::Engine::Reset();
    for (int i = 0; i < kTweens; ++i) {
        engine::SceneObject* obj = engine::SceneObject::New("jewel");
        engine::Tween::LocalMove(obj, engine::Vec3{10.f, 20.f, 0.f}, 0.5f + 0.0001f * i)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    auto& manager = engine::TweenManager::Get();
    for (auto _ : state) manager.Step(kFrame, kFrame);
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Engine::Reset();
}
BENCHMARK(BM_StepLocalMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
