#pragma once
// The interface toolkit's demo scene "Demo": labels (one in Traditional Chinese), jewel
// sprites, a button with a click counter, a toggle, a slider and a horizontal scroll view. The
// layout constants are shared with the screenshot test, which samples pixels inside them.
#include "engine/geometry/Rect.h"

namespace hexfeast {

class DemoScene {
  public:
    static constexpr const char* kName = "Demo";
    static void Register();

    // Screen rects (720 x 1280 logical pixels) of the demo's widgets.
    static constexpr engine::Rect kTitle{60, 40, 600, 60};
    static constexpr engine::Rect kChineseLabel{60, 120, 600, 70};
    static constexpr engine::Rect kSpriteRow{60, 230, 600, 100};
    static constexpr engine::Rect kButton{210, 400, 300, 100};
    static constexpr engine::Rect kToggle{110, 580, 80, 80};
    static constexpr engine::Rect kSlider{160, 760, 400, 30};
    static constexpr engine::Rect kScrollView{60, 900, 600, 200};
    // Characters of the Traditional Chinese label.
    static constexpr const char* kChineseText = "歡迎來到繁體中文";
};

}  // namespace hexfeast
