/*
 * Looks the sprite up in Awake so that Start can decide whether a resize is needed at all; height
 * and width are then raised independently of each other.
 */
#include "frame/ui/SpriteMinimumSizeSetter.h"

#include <cmath>

namespace hexfeast {

void SpriteMinimumSizeSetter::Awake() {
    sprite = GetComponent<engine::UISprite>();
}

void SpriteMinimumSizeSetter::Start() {
    if (sprite && (minHeight > 0.f || minWidth > 0.f)) StartCoroutine(AutoResize(), "AutoResize");
}

engine::Task SpriteMinimumSizeSetter::AutoResize() {
    co_await engine::WaitForFixedUpdate{};
    // Read again after the wait, since the sprite may be gone by then.
    engine::UISprite* s = sprite.get();
    if (!s) co_return;
    // Whole units, halves to the even neighbour.
    if (static_cast<float>(s->height()) < minHeight)
        s->setHeight(static_cast<int>(std::nearbyint(minHeight)));
    // For example, a minimum of 101.5 turns a width of 80 into 102.
    if (static_cast<float>(s->width()) < minWidth) s->setWidth(static_cast<int>(std::nearbyint(minWidth)));
}

}  // namespace hexfeast
