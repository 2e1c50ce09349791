/*
 * Writes the demo's label texts from the widget callbacks; a label that is not set is skipped,
 * though clicks are counted all the same.
 */
#include "app/DemoController.h"

#include <cstdio>

#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"

namespace hexfeast {

void DemoController::OnButtonClick() {
    ++clicks_;
    if (auto* l = counterLabel.get())
        l->setText("Clicked " + std::to_string(clicks_) + (clicks_ == 1 ? " time" : " times"));
}

void DemoController::OnToggleChange() {
    auto* t = engine::UIToggle::current;
    if (auto* l = toggleLabel.get(); l && t)
        l->setText(t->value() ? "Sound [3A9E1A]on[-]" : "Sound [D0323E]off[-]");
}

void DemoController::OnSliderChange() {
    auto* s = engine::UIProgressBar::current;
    if (!s || !sliderLabel) return;
    char text[32];
    // Adding 0.5 before the cast rounds to the nearest percent: 0.5 gives 50.5 and shows 50, 0.996
    // gives 100.1 and shows 100.
    std::snprintf(text, sizeof text, "Volume %d%%", static_cast<int>(s->value() * 100.f + 0.5f));
    sliderLabel->setText(text);
}

}  // namespace hexfeast
