/*
 * Scales an object in and out with two reusable tweens, one for x and one for y. Awake records the
 * full scale, builds the tweens paused and then sets the object to zero. Update only steers them,
 * from the reference widget's alpha if there is one, otherwise from changes in the reference
 * object's activity.
 */
#include "profile/SkeletonFilterAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "profile/ActivityEdge.h"

namespace hexfeast {

void SkeletonFilterAnimation::Awake() {
    if (engine::SceneObject* reference = refenceObject.get())
        refenceWidget = reference->GetComponent<engine::UIRect>();
    // Read before the scale is zeroed at the end of Awake; read later, the tweens would aim at
    // zero.
    const engine::Vec3 scale = transform().localScale();
    originalScaleX = scale.x;
    originalScaleY = scale.y;
    // The lambdas hold this Ref and test it, so a tween that outlives the object does no harm to
    // it.
    engine::Ref<engine::SceneObject> self(gameObject());
    auto axis = [&](bool x, float to) {
        auto tween = engine::Tween::To<float>(
            [self, x] {
                return self ? (x ? self->transform().localScale().x : self->transform().localScale().y) : 0.f;
            },
            [self, x](float v) {
                if (!self) return;
                // The whole scale is read again and one component changed, so the x and y tweens
                // do not undo each other.
                engine::Vec3 s = self->transform().localScale();
                (x ? s.x : s.y) = v;
                self->transform().setLocalScale(s);
            },
            to, scaleDuration);
        // Without auto-kill a finished tween stays usable for playing backwards or restarting.
        tween->SetDelay(scaleDelay)
            .SetEase(engine::Ease::OutExpo)
            .SetAutoKill(false)
            .SetTarget(gameObject())
            .Pause();
        return engine::TweenPtr(tween);
    };
    scaleXTween = axis(true, originalScaleX);
    scaleYTween = axis(false, originalScaleY);
    transform().setLocalScale({0.f, 0.f, scale.z});
}

void SkeletonFilterAnimation::Update() {
    if (!scaleXTween || !scaleYTween) return;
    if (engine::UIRect* widget = refenceWidget.get()) {
        for (auto* tween : {scaleXTween.get(), scaleYTween.get()}) {
            // Any alpha below 1 counts as hidden: at 0.99 the object already shrinks.
            if (widget->alpha() < 1.f)
                tween->PlayBackwards();
            else
                tween->PlayForward();
        }
        return;
    }
    // An empty result means no change to act on, and the tweens are left alone.
    if (auto active = ActivityEdge(refenceObject.get(), wasActive_)) {
        for (auto* tween : {scaleXTween.get(), scaleYTween.get()}) {
            if (*active)
                tween->Restart(true);
            else
                tween->Rewind(true);
        }
    }
}

void SkeletonFilterAnimation::OnDestroy() {
    // The tweens do not end themselves, so they are killed here before the pointers are dropped.
    for (auto& tween : {scaleXTween, scaleYTween})
        if (tween) tween->Kill();
    scaleXTween.reset();
    scaleYTween.reset();
}

}  // namespace hexfeast
