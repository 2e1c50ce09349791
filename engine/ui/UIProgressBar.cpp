/*
 * Holds a snapped value and shows it by filling or resizing the foreground and moving the thumb.
 * setValue snaps, stores, redraws through ForceUpdate and then runs the change list. Resizing
 * works from the foreground's full size, which is measured once before the first resize.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"

namespace engine {

UIProgressBar* UIProgressBar::current = nullptr;

float UIProgressBar::Snap(float v) const {
    v = std::clamp(v, 0.f, 1.f);
    if (numberOfSteps > 1) {
        // Steps count the stops, both ends included: 5 steps leave 4 intervals, so 0.3 becomes
        // 1.2, rounds to 1 and gives 0.25.
        const float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

UIWidget* UIProgressBar::extentWidget() const {
    if (UIWidget* b = backgroundWidget.get()) return b;
    if (UIWidget* own = GetComponent<UIWidget>()) return own;
    // Comes last because ForceUpdate may resize the foreground, so it is the least steady measure
    // of the bar.
    return foregroundWidget.get();
}

void UIProgressBar::Awake() {
    // A value set before waking has already measured the foreground at its full size.
    if (UIWidget* f = foregroundWidget.get(); f && !fullSizeKnown_) {
        fullSize_ = f->localSize();
        fullSizeKnown_ = true;
    }
    ForceUpdate();
}

void UIProgressBar::setValue(float v) {
    // Snapping comes before the comparison, so a move within the same step runs no callbacks.
    v = Snap(v);
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    UIProgressBar* before = current;
    current = this;
    UIEventDelegate::Execute(onChange);
    current = before;
}

void UIProgressBar::ForceUpdate() {
    if (UIWidget* f = foregroundWidget.get()) {
        auto* sprite = dynamic_cast<UISprite*>(f);
        if (sprite && sprite->type == UISprite::Type::Filled) {
            sprite->setFillAmount(value_);
        } else {
            // Measuring again after a resize would compound: a 200 wide bar set to 0.5 and then
            // 0.25 must go to 100 and then 50, not 25.
            if (!fullSizeKnown_) {
                fullSize_ = f->localSize();
                fullSizeKnown_ = true;
            }
            if (horizontal())
                f->setWidth(static_cast<int>(std::lround(fullSize_.x * value_)));
            else
                f->setHeight(static_cast<int>(std::lround(fullSize_.y * value_)));
        }
    }
    SceneObject* t = thumb.get();
    UIWidget* extent = extentWidget();
    if (t && extent && extent->gameObject()) {
        auto c = extent->worldCorners();  // bottom-left, top-left, top-right, bottom-right
        // The ends below run left to right or bottom to top, so an inverted bar at 0.25 puts its
        // thumb at 0.75.
        const float v = inverted() ? 1.f - value_ : value_;
        Vec3 from = horizontal() ? (c[0] + c[1]) * 0.5f : (c[0] + c[3]) * 0.5f;
        Vec3 to = horizontal() ? (c[3] + c[2]) * 0.5f : (c[1] + c[2]) * 0.5f;
        Vec3 p = Vec3::Lerp(from, to, v);
        // Keeps the thumb's own depth in z; only its place in the plane follows the bar.
        p.z = t->transform().position().z;
        t->transform().setPosition(p);
    }
}

}  // namespace engine
