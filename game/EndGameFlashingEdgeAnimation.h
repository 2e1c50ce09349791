#pragma once
// Flashes a sprite at the screen's edge while the last seconds of the round run out: one flash
// after the other while 0 < remaining <= the warning time, none in the tutorial, and the rest
// alpha once the time is up.
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

class JewelController;

class EndGameFlashingEdgeAnimation : public engine::Component {
  public:
    engine::Ref<JewelController> m_jewelController;
    engine::Ref<engine::UISprite> m_edgeSprite;
    float m_flashAlpha = 0.588f;
    float m_restAlpha = 0.f;
    float m_fadeInTime = 0.5f;
    float m_fadeOutTime = 0.5f;
    engine::Ease m_fadeInEase = engine::Ease::Linear;
    engine::Ease m_fadeOutEase = engine::Ease::Linear;
    float m_warningTime = 3.f;
    int m_loops = 0;
    std::shared_ptr<engine::Sequence> m_flashSequence;

    void InitTween();
    void PlayFlash();
    void StopFlash();

    void Awake() override;
    void Update() override;
};

}  // namespace hexfeast
