#pragma once
// A progress bar the finger moves: pressing or dragging on its collider sets the value from where
// the finger is along the bar.
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIProgressBar.h"

namespace engine {

class UISlider : public Copyable<UISlider, UIProgressBar>, public UIEventReceiver {
  public:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    // The value at a screen point (clamped to the bar).
    float ValueAt(Vec2 screenPoint) const;

  private:
    void FollowTouch();
};

}  // namespace engine
