/*
 * Converts the current touch's screen position into a fraction of the bar and stores it with
 * setValue. Press and drag share this absolute calculation, so the drag delta is ignored.
 */
#include "engine/ui/UISlider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

float UISlider::ValueAt(Vec2 screenPoint) const {
    UIWidget* extent = extentWidget();
    if (!extent || !extent->gameObject()) return value();
    UIScreenMap map = UIRoot::MapFor(extent->gameObject());
    Vec3 local = extent->gameObject()->transform().InverseTransformPoint(map.ToWorld(screenPoint));
    Rect r = extent->localRect();
    // On a bar 200 wide with its left edge at -100, local x -50 gives 0.25, or 0.75 when inverted.
    // Sizes below 1 divide by 1.
    float v =
        horizontal() ? (local.x - r.x) / std::max(r.width, 1.f) : (local.y - r.y) / std::max(r.height, 1.f);
    v = std::clamp(v, 0.f, 1.f);
    return inverted() ? 1.f - v : v;
}

void UISlider::FollowTouch() {
    if (const UITouch* t = InputRouter::currentTouch()) setValue(ValueAt(t->position));
}

void UISlider::OnPress(bool pressed) {
    if (pressed) FollowTouch();
}

void UISlider::OnDrag(Vec2) {
    FollowTouch();
}

}  // namespace engine
