/*
 * Drives the alpha of a skeleton in one of two ways, chosen in Awake. With a reference widget,
 * Update copies the alpha every frame; without one, a reusable tween is restarted or rewound as
 * the reference object's activity changes.
 */
#include "profile/SkeletonInitAlpha.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "profile/ActivityEdge.h"

namespace hexfeast {

void SkeletonInitAlpha::Awake() {
    if (engine::SceneObject* reference = refenceObject.get())
        refenceWidget = reference->GetComponent<engine::UIRect>();
    if (!skeletonAnimation) {
        skeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
        // Only a skeleton found on the own object starts transparent; a configured one keeps its
        // alpha.
        if (engine::SkeletonAnimation* s = skeletonAnimation.get()) s->color.a = 0.f;
    }
    // With a widget no tween is built, so nothing competes with Update for the alpha.
    if (refenceWidget || !skeletonAnimation) return;
    engine::Ref<engine::SkeletonAnimation> skeleton = skeletonAnimation;
    t = engine::Tween::To<float>([skeleton] { return skeleton ? skeleton->color.a : 0.f; },
                                 [skeleton](float a) {
                                     if (skeleton) skeleton.get()->color.a = a;
                                 },
                                 1.f, duration);
    t->SetEase(engine::Ease::Linear).SetAutoKill(false).SetTarget(gameObject()).Pause();
}

void SkeletonInitAlpha::Update() {
    engine::SkeletonAnimation* skeleton = skeletonAnimation.get();
    if (!skeleton) return;
    if (engine::UIRect* widget = refenceWidget.get()) {
        float alpha = widget->alpha();
        // A widget at 0.8 on a page at 0.5 gives 0.5.
        if (engine::UIRect* page = refencePage.get()) alpha = std::min(alpha, page->alpha());
        skeleton->color.a = alpha;
        return;
    }
    if (!t) return;
    if (auto active = ActivityEdge(refenceObject.get(), wasActive_)) {
        if (*active)
            t->Restart(true);
        else
            t->Rewind(true);
    }
}

void SkeletonInitAlpha::OnDestroy() {
    // Auto-kill is off, so the tween has to be ended here.
    if (t) t->Kill();
    t.reset();
}

}  // namespace hexfeast
