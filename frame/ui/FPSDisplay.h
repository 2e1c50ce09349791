#pragma once
// Sets the frame-rate target of the run to 60 and carries a frame-time readout that starts
// switched off: the component deactivates its own object when created, and the readout shows
// while something activates the object. It is drawn as a label on the object (added when the
// object has none), in dark blue at the upper left, 250 pixels down, one fiftieth of the screen
// high.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

namespace hexfeast {

class FPSDisplay : public engine::Component {
  public:
    float smoothedDeltaTime = 0.f;

    // "16.7 ms (60 fps)" for a frame time of 1/60 s.
    static std::string FormatReadout(float deltaTime);
    engine::UILabel* label() const { return label_.get(); }

    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::UILabel> label_;
};

}  // namespace hexfeast
