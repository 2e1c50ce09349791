#pragma once
// Sparkles under the finger: the emitter follows the first touch and emits only while it is down
// (from the press until the touch ends or is cancelled, or the app goes to the background).
#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"
#include "engine/ui/ParticleSystem.h"

namespace hexfeast {

class BoardCamera;

class TouchParticleController : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> m_particles;
    engine::Vec3 m_offset;
    // The scene's main camera, through which the finger's screen point becomes a world point.
    engine::Ref<BoardCamera> m_camera;

    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Follow();
    void Emit(bool on);
};

}  // namespace hexfeast
