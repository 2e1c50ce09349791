#pragma once
// The timer ring: a radial fill and a needle showing the remaining share of the round, and the
// remaining whole seconds. It follows the round engine only while the round is playing, in steps
// of one second while time remains.
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

class JewelController;
class Notification;

class CircleSlider : public engine::Component {
  public:
    engine::Ref<JewelController> m_jewelController;
    engine::Ref<engine::UISprite> m_fillSprite;
    engine::Ref<engine::UIWidget> m_needleSprite;
    engine::Ref<engine::UILabel> m_timeLabel;
    float m_shownTime = 0.f;
    float m_maxTime = 60.f;
    float m_timeOffset = 0.f;
    float m_fillAtFull = 1.f;
    float m_fillAtZero = 0.f;
    float m_fillRange = 1.f;
    float m_angleAtFull = -90.f;
    float m_angleAtZero = 90.f;
    float m_angleRange = -180.f;

    void OnGamePrepare(const Notification& n);
    // The ring empties: the last frame of play may have left it on its final whole second.
    void OnTimeUp(const Notification& n);
    void SetTime(float t, bool force);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Observe(bool on);
};

}  // namespace hexfeast
