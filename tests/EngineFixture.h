#pragma once
// Shared by the tests that drive the engine: a fresh engine per test, stepped on a virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"

namespace hexfeast::testing {

// Frames, at least one, until the named scene is no longer loaded: a scene switch passes through
// a scene that the frame's end puts in place and a later frame's end takes away.
inline void StepUntilUnloaded(const std::string& scene, float dt = 1.f / 60.f) {
    auto& engine = engine::Engine::Get();
    int frames = 0;
    do engine.RunFrames(1, dt);
    while (++frames < 20 && engine.scenes().GetSceneByName(scene));
}

// Frames, at least one, until the named scene is loaded.
inline void StepUntilLoaded(const std::string& scene, float dt = 1.f / 60.f) {
    auto& engine = engine::Engine::Get();
    int frames = 0;
    do engine.RunFrames(1, dt);
    while (++frames < 20 && !engine.scenes().GetSceneByName(scene));
}

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    static engine::Engine& E() { return engine::Engine::Get(); }
    static void Step(int frames = 1, float dt = 1.f / 60.f) { E().RunFrames(frames, dt); }
    // The back key pressed and let go, a frame each.
    static void PressBack() {
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        Step();
        engine::Input::QueueKeyUp(engine::KeyCode::Escape);
        Step();
    }
};

// Writes "<object name>:<hook>" for every hook it receives into a shared journal.
class HookRecorder : public engine::Copyable<HookRecorder> {
  public:
    static std::vector<std::string>& journal() {
        static std::vector<std::string> j;
        return j;
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal().push_back(gameObject()->name() + ":" + hook); }
};

}  // namespace hexfeast::testing
