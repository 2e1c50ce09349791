/*
 * Replaces the configurable presets of TweenComponents with fixed ones. Its init fills the base
 * class's handles with paused tweens that survive their end, so the inherited play and wait
 * methods work on them unchanged. It also sets the target and start-value fields, because the
 * inherited methods test and read those before they touch a tween.
 */
#include "frame/ui/TweenComponentsByCode.h"

#include "engine/core/SceneObject.h"

namespace hexfeast {

namespace {

// The rect is looked up on the object at every read and write, so one added later still fades.
std::shared_ptr<engine::Tweener<float>> FadeOwnRect(engine::SceneObject* object, float to) {
    engine::Ref<engine::SceneObject> ref(object);
    // Gives null when the object has gone or has no rect; the fade then reads 0 and writes
    // nothing.
    auto rect = [ref]() -> engine::AlphaTarget* {
        return ref ? ref->GetComponent<engine::AlphaTarget>() : nullptr;
    };
    auto t = engine::Tween::To<float>([rect] { return rect() ? rect()->alpha() : 0.f; },
                                      [rect](float a) {
                                          if (auto* r = rect()) r->setAlpha(a);
                                      },
                                      to, 1.f);
    t->SetTarget(object);
    t->SetAutoKill(false);
    t->Pause();
    return t;
}

}  // namespace

void TweenComponentsByCode::init() {
    KillTweens();
    engine::SceneObject* self = gameObject();
    const engine::Vec3 here = transform().localPosition();
    // The start lies 300 below the present position: an object at y 100 starts at y -200 and the
    // move brings it back to 100. So init has to run while the object stands at its resting place.
    defaultPosition = here - engine::Vec3{0.f, 300.f, 0.f};

    // A relative move by (0, 300, 0) is a move along y only.
    moveTween = engine::Tween::LocalMove(self, {0.f, 300.f, 0.f}, 1.f);
    moveTween->SetRelative().SetEase(engine::Ease::InSine).SetAutoKill(false).Pause();

    alphaTarget = engine::AlphaTargetRef(self->GetComponent<engine::AlphaTarget>());
    alphaFrom = 0.f;
    alphaTween = FadeOwnRect(self, 1.f);

    scaleTarget = self;
    scaleFrom = engine::Vec3{0.f, 0.f, 0.f};
    scaleTween = engine::Tween::Scale(self, 1.f, 1.f);
    scaleTween->SetAutoKill(false).Pause();

    // Makes Disable play the hide tweens below instead of reversing the show.
    haveFadeOutTween = true;

    fadeOutMoveTween = engine::Tween::LocalMove(self, {0.f, 800.f, 0.f}, 1.f);
    fadeOutMoveTween->SetRelative().SetEase(engine::Ease::OutSine).SetAutoKill(false).Pause();

    fadeOutAlphaTarget = alphaTarget;
    fadeOutAlphaFrom = 1.f;
    fadeOutAlphaTween = FadeOwnRect(self, 0.f);

    fadeOutScaleTarget = self;
    fadeOutScaleFrom = engine::Vec3{1.f, 1.f, 1.f};
    fadeOutScaleTween = engine::Tween::Scale(self, 0.f, 1.f);
    fadeOutScaleTween->SetAutoKill(false).Pause();
}

}  // namespace hexfeast
