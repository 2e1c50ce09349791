/*
 * Tests y against half the screen height in both directions and, when it lies beyond, sets it to
 * that limit. A y exactly on an edge counts as on screen, so a corrected object is not moved
 * again.
 */
#include "frame/ui/CheckWidgetNeverGoOffScreen.h"

#include "frame/Utilities.h"

namespace hexfeast {

bool CheckWidgetNeverGoOffScreen::IsOffScreen() const {
    const float h = Utilities::GetScreenHeight();
    const float y = transform().localPosition().y;
    return y > h * 0.5f || y < h * -0.5f;
}

void CheckWidgetNeverGoOffScreen::ApplyPosition() {
    if (!IsOffScreen()) return;
    const float h = Utilities::GetScreenHeight();
    engine::Transform& t = transform();
    // The sign of y tells which edge was passed: with a height of 1000, 620 becomes 500 and -620
    // becomes -500.
    if (t.localPosition().y > 0.f) t.setLocalPosition({t.localPosition().x, h * 0.5f, 0.f});
    if (t.localPosition().y < 0.f) t.setLocalPosition({t.localPosition().x, h * -0.5f, 0.f});
}

}  // namespace hexfeast
