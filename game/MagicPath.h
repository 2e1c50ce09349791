#pragma once
// One magic particle of a mascot help: it flies along its curve in 2 s, then stops emitting and
// goes back to the pool a second later. A cancel stops it where it is.
#include <memory>

#include "engine/core/Component.h"
#include "engine/geometry/BezierCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ParticleSystem.h"

namespace hexfeast {

class MagicPath : public engine::Component {
  public:
    static constexpr float kFlightTime = 2.f;
    static constexpr float kReleaseDelay = 1.f;

    std::shared_ptr<const engine::BezierCurve> m_curve;
    engine::Ref<engine::ParticleSystem> m_particles;
    engine::TweenPtr m_flightTween;

    void startCurve(std::shared_ptr<const engine::BezierCurve> curve);
    void cancelCurve();

    void Awake() override;

  private:
    void OnFlightStep(float t);
    void OnFlightKilled();
    void Release();
};

}  // namespace hexfeast
