#pragma once
// The page indicator of a carousel: a row of bubbles (copies of a template with a sprite), the
// current page's bubble styled apart.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace hexfeast {

enum class BubbleAlignment { LeftAligned = 0, Centered = 1, RightAligned = 2 };

class BubbleBar : public engine::Component {
  public:
    BubbleAlignment alignment = BubbleAlignment::LeftAligned;
    engine::PrefabPtr bubbleTemplate;
    std::string selectedSpriteName;
    std::string normalSpriteName;
    int count = 4;
    int bubbleWidth = 100;
    int depth = 1;
    float spacing = 0.f;
    float selectedOffsetY = 0.f;
    float normalOffsetY = 0.f;
    int previousIndex = 0;
    int currentIndex = 0;

    // Rebuilds every bubble from `count` (nothing when it is 0 or less).
    void initBubbleBar();
    // Ignored for -1 and for indices not below `count`.
    void SetIndex(int index);
    void RefreshSelection();

  private:
    void Style(int index, const std::string& sprite, float y);
};

}  // namespace hexfeast
