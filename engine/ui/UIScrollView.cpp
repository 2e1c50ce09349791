/*
 * Turns presses, drags and frame ticks into movement of one object, tracked by flags: pressed_
 * while the finger is down, dragging_ from its first movement, settling_ from release until the
 * stopped event. Drag moves the content at once and collects the step in frameDelta_. LateUpdate
 * turns those steps into a speed while pressed and spends that speed as a glide after release.
 * ConstrainOffset compares the widgets' bounds with the panel's view, and its result is applied
 * either directly or through a SpringPanel on the same object.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/SpringMath.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

Rect UIScrollView::bounds() const {
    const Transform& t = gameObject()->transform();
    // The inverted extremes let the first corner replace both; with no enabled widget they are
    // discarded and the result is an empty rect.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    bool any = false;
    for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled()) continue;
        for (Vec3 c : w->worldCorners()) {
            Vec3 p = t.InverseTransformPoint(c);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            any = true;
        }
    }
    return any ? Rect::FromMinMax(lo, hi) : Rect{};
}

Rect UIScrollView::viewRect() const {
    UIPanel* p = panel();
    return p ? p->localViewRect() : Rect{};
}

bool UIScrollView::shouldMoveHorizontally() const {
    if (movement == Movement::Vertical) return false;
    // Up to half a unit of overflow still counts as fitting: in a view 400 wide, content of 400.4
    // stays put and content of 401 can be dragged.
    return !disableDragIfFits || bounds().width > viewRect().width + 0.5f;
}

bool UIScrollView::shouldMoveVertically() const {
    if (movement == Movement::Horizontal) return false;
    return !disableDragIfFits || bounds().height > viewRect().height + 0.5f;
}

Vec2 UIScrollView::AxisFilter(Vec2 v) const {
    if (movement == Movement::Horizontal) v.y = 0.f;
    if (movement == Movement::Vertical) v.x = 0.f;
    return v;
}

void UIScrollView::MoveRelative(Vec3 offset) {
    Transform& t = gameObject()->transform();
    t.setLocalPosition(t.localPosition() + offset);
    if (UIPanel* p = panel()) p->clipOffset -= offset.xy();
}

// Content larger than the view may hang over both edges but must not leave a gap at one. With a
// view from -200 to 200, content 600 wide starting at -150 yields -50, and starting at -450
// (ending at 150) it yields 50. An axis that the movement mode excludes yields zero.
Vec2 UIScrollView::ConstrainOffset() const {
    Rect b = bounds();
    Rect v = viewRect();
    if (b.IsEmpty()) return {};
    Vec2 off;
    // Content smaller than the view sits at the view's left and top edges.
    if (b.width <= v.width) {
        off.x = v.x - b.x;
    } else if (b.x > v.x) {
        off.x = v.x - b.x;
    } else if (b.xMax() < v.xMax()) {
        off.x = v.xMax() - b.xMax();
    }
    if (b.height <= v.height) {
        off.y = v.yMax() - b.yMax();
    } else if (b.yMax() < v.yMax()) {
        off.y = v.yMax() - b.yMax();
    } else if (b.y > v.y) {
        off.y = v.y - b.y;
    }
    return AxisFilter(off);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    if (!panel()) return false;
    Vec2 off = ConstrainOffset();
    if (std::abs(off.x) < 0.01f && std::abs(off.y) < 0.01f) return false;
    if (instant) {
        DisableSpring();
        MoveRelative(off);
    } else {
        SpringPanel::Begin(gameObject(), gameObject()->transform().localPosition() + Vec3(off), 13.f);
    }
    // Dropped in both cases, so no glide carries on over the correction.
    velocity_ = {};
    return true;
}

void UIScrollView::ResetPosition() {
    DisableSpring();
    velocity_ = {};
    Rect b = bounds();
    Rect v = viewRect();
    if (b.IsEmpty()) return;
    // Aligns the starting edges even when the content is already inside the view, which
    // ConstrainOffset would leave alone.
    MoveRelative(AxisFilter({v.x - b.x, v.yMax() - b.yMax()}));
}

void UIScrollView::DisableSpring() {
    if (auto* sp = GetComponent<SpringPanel>()) sp->setEnabled(false);
}

bool UIScrollView::springing() const {
    auto* sp = GetComponent<SpringPanel>();
    return sp && sp->enabled();
}

void UIScrollView::StopMoving() {
    // Cleared before the listeners run, so one that disables the view does not cause a second
    // stopped event through OnDisable.
    settling_ = false;
    velocity_ = {};
    onStoppedMoving.Invoke();
}

void UIScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled()) return;
    if (pressed) {
        if (pressed_) return;
        // A new press stops any glide or spring; a drag still settling has now stopped.
        DisableSpring();
        velocity_ = {};
        if (settling_) StopMoving();
        pressed_ = true;
        dragging_ = false;
        dragTotal_ = frameDelta_ = {};
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    // A press that never moved ends here, with no finished event and nothing to settle.
    if (!dragging_) return;
    dragging_ = false;
    // Set before any callback, so OnDisable still delivers the stopped event if a listener
    // disables the view.
    settling_ = true;
    releasing_ = true;
    if (dragEffect == DragEffect::None) velocity_ = {};
    // Centring takes precedence: the glide is dropped and the bounds are not enforced.
    if (UICenterOnChild* c = centerOnChild.get(); c && c->isActiveAndEnabled()) {
        velocity_ = {};
        c->Recenter();
    } else if (restrictWithinPanel && panel() && panel()->constrainsChildren()) {
        RestrictWithinBounds(dragEffect == DragEffect::None);
    }
    onDragFinished.Invoke();
    releasing_ = false;
}

void UIScrollView::Drag(Vec2 delta) {
    if (!pressed_ || !isActiveAndEnabled()) return;
    Vec2 move = AxisFilter(delta);
    if (!shouldMoveHorizontally()) move.x = 0.f;
    if (!shouldMoveVertically()) move.y = 0.f;
    if (!dragging_) {
        dragging_ = true;
        onDragStarted.Invoke();
    }
    // The total keeps the raw finger movement, while frameDelta_ below takes only what was
    // applied, after axis locks and halving.
    dragTotal_ += delta;
    const bool constrained = restrictWithinPanel && panel() && panel()->constrainsChildren();
    if (constrained && dragEffect == DragEffect::MomentumAndSpring) {
        // Past the edge the content follows the finger at half the speed.
        Vec2 out = ConstrainOffset();
        if (out.x != 0.f) move.x *= 0.5f;
        if (out.y != 0.f) move.y *= 0.5f;
    }
    MoveRelative(move);
    if (constrained && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
    frameDelta_ += move;
}

void UIScrollView::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (pressed_) {
        // The release speed follows the finger over the last frames.
        if (dt > 0.f) velocity_ = Vec2::Lerp(velocity_, frameDelta_ / dt * momentumAmount, 0.5f);
        frameDelta_ = {};
        return;
    }
    if (!settling_) return;
    if (dragEffect != DragEffect::None && velocity_.Length() > 1.f && !springing()) {
        Decay d = DecayOver(dampenStrength, dt);
        MoveRelative(Vec3(velocity_ * d.distanceFactor));
        velocity_ = velocity_ * d.speedFactor;
        if (restrictWithinPanel && panel() && panel()->constrainsChildren()) {
            Vec2 out = ConstrainOffset();
            if (out.x != 0.f || out.y != 0.f) {
                if (dragEffect == DragEffect::MomentumAndSpring)
                    RestrictWithinBounds(false);
                else
                    RestrictWithinBounds(true);
                // RestrictWithinBounds leaves the speed alone for offsets under its 0.01
                // threshold, so it is cleared here as well.
                velocity_ = {};
            }
        }
        onMomentumMove.Invoke();
        if (velocity_.Length() > 1.f) return;
        velocity_ = {};
    }
    // A spring started at release or during the glide holds back the stopped event until it is
    // disabled.
    if (springing()) return;
    StopMoving();
}

void UIScrollView::OnDisable() {
    pressed_ = dragging_ = false;
    if (settling_) StopMoving();
}

}  // namespace engine
