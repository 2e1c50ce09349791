#pragma once
// The fever tube: its own transform's height (y scale, 0 empty to 1 full) follows the round
// engine's fever energy from the end of Ready/Go to the time-up; a rise grows over 0.4 s, a fall
// is shown at once.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace hexfeast {

class JewelController;
class Notification;

class TubeController : public engine::Component {
  public:
    static constexpr float kRiseTime = 0.4f;

    engine::Ref<JewelController> m_jewelController;
    engine::TweenPtr m_fillTween;
    float m_lastEnergy = 0.f;
    bool m_active = false;

    void OnPrepareEnd(const Notification& n);
    void OnTimeUp(const Notification& n);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void RiseToEnergy(float energy);
    void SetHeight(float energy);
    void RegisterObservers(bool add);
};

}  // namespace hexfeast
