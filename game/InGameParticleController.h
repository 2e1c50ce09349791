#pragma once
// The particle effects of a round: two magic particles fly from the mascots along curves to the
// jewel a mascot help has chosen (a cancel stops them where they are), and the ambient particles
// of the scene speed up during fever.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/BezierCurve.h"
#include "engine/ui/ParticleSystem.h"

namespace hexfeast {

class Notification;

class InGameParticleController : public engine::Component {
  public:
    static constexpr const char* kMagicParticlePath = "Prefabs/JewelGame/MascotMagicParticle";
    static constexpr int kPoolSize = 2;
    static constexpr float kFeverSpeed = 1.f;
    static constexpr float kNormalSpeed = 0.5f;

    using CurvePair = std::array<std::shared_ptr<engine::BezierCurve>, 2>;

    engine::PrefabPtr m_magicParticleTemplate;
    // Curve pairs for jewels in columns 0 and 1, 2 to 4, and 5 and 6; point 2 of each is its target.
    CurvePair m_leftCurves;
    CurvePair m_middleCurves;
    CurvePair m_rightCurves;
    engine::Ref<engine::SceneObject> m_particleParent;
    // The particle system draws its own particles, so it is its own renderer as well.
    engine::Ref<engine::ParticleSystem> m_ambientParticles;

    void OnMascotHelp(const Notification& n);
    void OnCancelMascotHelp(const Notification& n);
    void OnFeverStart(const Notification& n);
    void OnFeverEnd(const Notification& n);

    void Awake() override;
    void OnDestroy() override;

  private:
    void RegisterObservers(bool add);
};

}  // namespace hexfeast
