#pragma once
// Keeps an object at least as far out as one screen edge: one nearer the centre than that edge is
// moved onto it (depth 0); one already at or beyond it stays.
#include "frame/ui/ScreenEdgePlacement.h"

namespace hexfeast {

class AnchorsToUIRoot : public ScreenEdgePlacement {
  public:
    enum class Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

    Side side = Side::Top;

    void ApplyPosition() override;
};

}  // namespace hexfeast
