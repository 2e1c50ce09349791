#pragma once
// Pulls an object whose vertical position lies beyond the top or bottom of the screen back onto
// that edge (depth 0). The horizontal position is never changed.
#include "frame/ui/ScreenEdgePlacement.h"

namespace hexfeast {

class CheckWidgetNeverGoOffScreen : public ScreenEdgePlacement {
  public:
    bool IsOffScreen() const;
    void ApplyPosition() override;
};

}  // namespace hexfeast
