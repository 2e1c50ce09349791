#pragma once
// The menu's event icon: it blinks for as long as it lives when, at its creation, an event the
// player takes part in (a custom, race or rank event) is running; otherwise it stays hidden.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

class UIEventIconAnimation : public engine::Component {
  public:
    bool startTransparent = false;
    float fadeDuration = 1.f;
    engine::Ease fadeEase = engine::Ease::Linear;
    // The component's own sprite when none is set.
    engine::Ref<engine::UISprite> iconSprite;
    bool blinking = true;

    void Awake() override;
    void CheckActiveEvents();
    void StartBlinking();
    void FadeIn();
    void FadeOut();

  private:
    void Fade(float from, float to, void (UIEventIconAnimation::*next)());
};

}  // namespace hexfeast
