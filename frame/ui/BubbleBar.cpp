/*
 * Builds a row of bubbles and keeps one of them in the selected style. initBubbleBar replaces the
 * children, and SetIndex moves the current index into previousIndex; both end in RefreshSelection,
 * which restyles the two bubbles concerned. The order of the children carries the index, since
 * Style finds a bubble by its place among them.
 */
#include "frame/ui/BubbleBar.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"
#include "frame/Utilities.h"

namespace hexfeast {

void BubbleBar::initBubbleBar() {
    if (count <= 0) return;
    Utilities::destroyAllChildByGameObject(gameObject());
    const float step = static_cast<float>(bubbleWidth) + spacing;
    float x = 0.f;
    switch (alignment) {
        case BubbleAlignment::LeftAligned:
            x = static_cast<float>(bubbleWidth / 2);
            break;
        case BubbleAlignment::RightAligned:
            x = -static_cast<float>(bubbleWidth / 2);
            break;
        case BubbleAlignment::Centered:
            // Integer division counts the whole steps left of the centre, and an even count is
            // then shifted by half a step. With a step of 100, five bubbles start at -200; four
            // start at -200 + 50 = -150 and end at 150.
            x = -step * static_cast<float>(count / 2);
            if (count % 2 == 0) x += step * 0.5f;
            break;
    }
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* bubble = engine::Instantiate(bubbleTemplate, gameObject());
        // A failed copy ends the build: bubbles made so far stay, and the selection is not
        // refreshed.
        if (!bubble) return;
        bubble->setLayer(gameObject()->layer());
        bubble->transform().setLocalPosition({x, 0.f, 0.f});
        if (auto* sprite = bubble->GetComponent<engine::UISprite>()) {
            sprite->spriteName = normalSpriteName;
            sprite->setDepth(depth);
            sprite->MakePixelPerfect();
        }
        bubble->transform().setLocalPosition({x, normalOffsetY, 0.f});
        x += alignment == BubbleAlignment::RightAligned ? -step : step;
    }
    RefreshSelection();
}

void BubbleBar::SetIndex(int index) {
    if (index == -1 || index >= count) return;
    previousIndex = currentIndex;
    currentIndex = index;
    RefreshSelection();
}

void BubbleBar::Style(int index, const std::string& sprite, float y) {
    engine::SceneObject* bubble = gameObject()->GetChild(static_cast<size_t>(index));
    if (!bubble) return;
    if (auto* s = bubble->GetComponent<engine::UISprite>()) {
        s->spriteName = sprite;
        s->MakePixelPerfect();
    }
    const engine::Vec3 p = bubble->transform().localPosition();
    bubble->transform().setLocalPosition({p.x, y, 0.f});
}

void BubbleBar::RefreshSelection() {
    const int bubbles = static_cast<int>(gameObject()->childCount());
    if (currentIndex < 0 || currentIndex >= bubbles) return;
    // A rebuild with fewer bubbles may leave the remembered index behind.
    if (previousIndex >= 0 && previousIndex < bubbles) Style(previousIndex, normalSpriteName, normalOffsetY);
    // Styled last, so that the selected look wins when both indices are equal, as they are with
    // the initial zeros.
    Style(currentIndex, selectedSpriteName, selectedOffsetY);
}

}  // namespace hexfeast
