#pragma once
// Shared by the tween tests: a float that tweens drive and counters for each callback.
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "tests/EngineFixture.h"

namespace hexfeast::testing {

struct CallbackCounts {
    int start = 0, update = 0, stepComplete = 0, complete = 0, rewind = 0, kill = 0;
};

class TweenTest : public EngineTest {
  protected:
    float value = 0.f;
    CallbackCounts counts;

    // A linear tween of `value` to `to` over `duration`, counting its callbacks.
    std::shared_ptr<engine::Tweener<float>> Linear(float to, float duration) {
        auto t =
            engine::Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
        t->SetEase(engine::Ease::Linear);
        Count(*t);
        return t;
    }
    void Count(engine::Tween& t) {
        t.OnStart([this] { ++counts.start; })
            .OnUpdate([this] { ++counts.update; })
            .OnStepComplete([this] { ++counts.stepComplete; })
            .OnComplete([this] { ++counts.complete; })
            .OnRewind([this] { ++counts.rewind; })
            .OnKill([this] { ++counts.kill; });
    }
    static void StepSeconds(float seconds, float dt) {
        for (float done = 0.f; done < seconds - 1e-6f; done += dt) E().Step(dt);
    }
};

}  // namespace hexfeast::testing
