#pragma once
// Drives the demo scene's labels: the click counter of the button and the states of the toggle
// and the slider.
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

namespace hexfeast {

class DemoController : public engine::Component {
  public:
    engine::Ref<engine::UILabel> counterLabel;
    engine::Ref<engine::UILabel> toggleLabel;
    engine::Ref<engine::UILabel> sliderLabel;

    int clicks() const { return clicks_; }
    void OnButtonClick();
    void OnToggleChange();
    void OnSliderChange();

  private:
    int clicks_ = 0;
};

}  // namespace hexfeast
