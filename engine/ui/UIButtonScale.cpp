#include "engine/ui/UIButtonScale.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace engine {

SceneObject* UIButtonScale::target() const {
    return tweenTarget ? tweenTarget.get() : gameObject();
}

void UIButtonScale::Awake() {
    if (SceneObject* t = target(); t && !baseKnown_) {
        baseScale_ = t->transform().localScale();
        baseKnown_ = true;
    }
}

void UIButtonScale::ScaleTo(Vec3 scale, float seconds) {
    SceneObject* t = target();
    if (!t) return;
    if (tween_) tween_->Kill();
    if (seconds <= 0.f) {
        t->transform().setLocalScale(scale);
        return;
    }
    tween_ = Tween::Scale(t, scale, seconds);
    tween_->SetUnscaledTime(true);
}

void UIButtonScale::OnPress(bool isPressed) {
    const Vec3 to = isPressed
                        ? Vec3{baseScale_.x * pressed.x, baseScale_.y * pressed.y, baseScale_.z * pressed.z}
                        : baseScale_;
    ScaleTo(to, duration);
}

void UIButtonScale::OnDisable() {
    ScaleTo(baseScale_, 0.f);
}

void UIButtonScale::OnDestroy() {
    if (tween_) tween_->Kill();
}

}  // namespace engine
