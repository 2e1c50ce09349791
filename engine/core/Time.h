#pragma once
// The frame clock: scaled game time, unscaled time and the frame count. Read-only for the game,
// apart from the time scale; the frame loop advances it.
#include <cstdint>

namespace engine {

class Time {
  public:
    static float time() { return static_cast<float>(state().time); }
    static double timeAsDouble() { return state().time; }
    static float deltaTime() { return state().deltaTime; }
    static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
    static double unscaledTimeAsDouble() { return state().unscaledTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float realtimeSinceStartup() { return static_cast<float>(state().unscaledTime); }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(state().fixedTime); }
    static int64_t frameCount() { return state().frameCount; }
    static float timeScale() { return state().timeScale; }
    static void setTimeScale(float scale) { state().timeScale = scale < 0.f ? 0.f : scale; }

    static constexpr float kFixedDeltaTime = 0.02f;

    struct State {
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        float deltaTime = 0.f;
        float unscaledDeltaTime = 0.f;
        float timeScale = 1.f;
        int64_t frameCount = 0;
        int64_t fixedStepCount = 0;
        double fixedAccumulator = 0.0;
    };
    static State& state();
};

}  // namespace engine
