/*
 * Builds the tweens of a show and a hide preset and replays them on demand. init leaves them
 * paused and kept alive after they end, so the play, restart and rewind methods can drive the same
 * tweens again and again; the methods ending in _2 drive the hide preset. Each of those methods
 * records its preset's move in currentTween, which decides what the WaitForCurrent methods wait
 * for. A wait follows one representative tween, not all three parts. Awake has to build the tweens
 * before OnEnable can restart the show.
 */
#include "frame/ui/TweenComponents.h"

#include "engine/core/SceneObject.h"

namespace hexfeast {

using engine::TweenPtr;
using engine::Vec3;

namespace {

// An alpha fade of a rect: the start is read when the fade first plays.
std::shared_ptr<engine::Tweener<float>> BuildFade(const engine::AlphaTargetRef& target, float to,
                                                  float duration) {
    // Both lambdas hold the target themselves and test it on each call: without one the fade reads
    // 0 and writes nothing.
    auto t = engine::Tween::To<float>([target] { return target ? target->alpha() : 0.f; },
                                      [target](float a) {
                                          if (target) target->setAlpha(a);
                                      },
                                      to, duration);
    t->SetTarget(target.object());
    return t;
}

// Auto-kill is off so that a finished tween can still be reversed or restarted, and the pause
// keeps it from running before a play method asks for it.
template <typename T>
void Prepare(const T& tween, float delay) {
    tween->SetAutoKill(false);
    if (delay != 0.f) tween->SetDelay(delay);
    tween->Pause();
}

template <typename H>
void KillHandle(H& handle) {
    if (handle) handle->Kill(false);
    handle.reset();
}

// The shorter of the alpha and scale parts stands for a preset (the scale one on a tie);
// without either, the move.
TweenPtr Representative(const TweenPtr& move, const TweenPtr& alpha, float alphaDuration,
                        const TweenPtr& scale, float scaleDuration) {
    // Alpha 0.3 s and scale 0.5 s give the alpha tween; the default 0.5 s for both gives the
    // scale. Comparing durations alone is enough because init gives both parts of a preset the
    // same delay.
    if (alpha && scale) return alphaDuration >= scaleDuration ? scale : alpha;
    if (alpha) return alpha;
    if (scale) return scale;
    return move;
}

// A wait whose condition holds at the first check, for presets that have no tween to wait for.
engine::WaitUntil WaitDone() {
    return engine::WaitUntil([] { return true; });
}

}  // namespace

void TweenComponents::Awake() {
    init();
}

void TweenComponents::OnEnable() {
    Restart();
}

void TweenComponents::OnDestroy() {
    KillTweens();
    // KillTweens clears the six preset handles but not this one.
    currentTween.reset();
}

void TweenComponents::KillTweens() {
    KillHandle(moveTween);
    KillHandle(alphaTween);
    KillHandle(scaleTween);
    KillHandle(fadeOutMoveTween);
    KillHandle(fadeOutAlphaTween);
    KillHandle(fadeOutScaleTween);
}

void TweenComponents::init() {
    // A second build replaces the first; the replaced tweens must not keep driving the object.
    KillTweens();
    engine::SceneObject* self = gameObject();

    moveTween = engine::Tween::LocalMove(self, moveTo, duration, false);
    // Loops, ease and the relative flag shape the move alone; the fade and the scale below take
    // only the delay.
    moveTween->SetLoops(loops, loopType).SetEase(ease).SetRelative(isRelative);
    Prepare(moveTween, delay);

    // A zero defaultPosition counts as not set and is replaced by where the object stands now; any
    // other value is kept, also by a later init.
    if (isDefaultPositionRelative && defaultPosition == Vec3{}) defaultPosition = transform().localPosition();

    if (alphaTarget) {
        alphaTween = BuildFade(alphaTarget, alphaTo, alphaDuration);
        Prepare(alphaTween, delay);
    }
    if (scaleTarget) {
        scaleTween = engine::Tween::Scale(scaleTarget.get(), scaleTo, scaleDuration);
        Prepare(scaleTween, delay);
    }

    // Without this flag the hide handles stay empty, which is why the hide methods test them
    // before use.
    if (haveFadeOutTween) {
        fadeOutMoveTween = engine::Tween::LocalMove(self, fadeOutMoveTo, fadeOutDuration, false);
        fadeOutMoveTween->SetLoops(fadeOutLoops, fadeOutLoopType)
            .SetEase(fadeOutEase)
            .SetRelative(fadeOutIsRelative);
        Prepare(fadeOutMoveTween, fadeOutDelay);
        if (fadeOutAlphaTarget) {
            fadeOutAlphaTween = BuildFade(fadeOutAlphaTarget, fadeOutAlphaTo, fadeOutAlphaDuration);
            Prepare(fadeOutAlphaTween, fadeOutDelay);
        }
        if (fadeOutScaleTarget) {
            fadeOutScaleTween =
                engine::Tween::Scale(fadeOutScaleTarget.get(), fadeOutScaleTo, fadeOutScaleDuration);
            Prepare(fadeOutScaleTween, fadeOutDelay);
        }
    }
}

void TweenComponents::Restart() {
    transform().setLocalPosition(defaultPosition);
    // Both ends are worked out afresh at each restart, with moveTo as an offset: defaultPosition
    // (0, 120, 0) and moveTo (0, 50, 0) run the move from y 120 to y 170. A changed
    // defaultPosition, moveTo or duration therefore takes effect here without a new init.
    if (isDefaultPositionRelative && moveTween)
        moveTween->ChangeValues(defaultPosition, defaultPosition + moveTo, duration);
    // Both moves write the local position of the same object, so a running hide move is paused
    // before the show move takes over.
    if (haveFadeOutTween && fadeOutMoveTween && fadeOutMoveTween->IsPlaying()) fadeOutMoveTween->Pause();
    if (moveTween) moveTween->Restart(true);
    PlayShowAlpha(true);
    PlayShowScale(true);
    currentTween = moveTween.ptr();
}

// Goes on from where the tweens stand; unlike Restart it puts neither the position nor the start
// alpha and scale back.
void TweenComponents::PlayForward() {
    if (haveFadeOutTween && fadeOutMoveTween && fadeOutMoveTween->IsPlaying()) fadeOutMoveTween->Pause();
    if (moveTween) moveTween->PlayForward();
    PlayShowAlpha(false);
    PlayShowScale(false);
    currentTween = moveTween.ptr();
}

// Runs the show tweens back towards their start. This is still the show preset, so currentTween is
// the show move and not the hide one.
void TweenComponents::PlayBackward() {
    if (haveFadeOutTween && fadeOutMoveTween && fadeOutMoveTween->IsPlaying()) fadeOutMoveTween->Pause();
    if (moveTween) moveTween->PlayBackwards();
    ReverseShowAlpha(false);
    ReverseShowScale(false);
    currentTween = moveTween.ptr();
}

// Only the move is rewound as a tween; passing true makes the alpha and scale helpers write their
// start values directly.
void TweenComponents::Rewind() {
    if (haveFadeOutTween && fadeOutMoveTween) fadeOutMoveTween->Rewind(true);
    if (moveTween) moveTween->Rewind(true);
    ReverseShowAlpha(true);
    ReverseShowScale(true);
    currentTween = moveTween.ptr();
}

// Mirrors Restart with the presets swapped, but sets no position first, since the hide preset has
// no default position of its own.
void TweenComponents::Restart_2() {
    if (moveTween && moveTween->IsPlaying()) moveTween->Pause();
    if (fadeOutMoveTween) fadeOutMoveTween->Restart(true);
    PlayHideAlpha(true);
    PlayHideScale(true);
    currentTween = fadeOutMoveTween.ptr();
}

void TweenComponents::PlayForward_2() {
    if (moveTween && moveTween->IsPlaying()) moveTween->Pause();
    if (fadeOutMoveTween) fadeOutMoveTween->PlayForward();
    PlayHideAlpha(false);
    PlayHideScale(false);
    currentTween = fadeOutMoveTween.ptr();
}

void TweenComponents::PlayBackward_2() {
    if (moveTween && moveTween->IsPlaying()) moveTween->Pause();
    if (fadeOutMoveTween) fadeOutMoveTween->PlayBackwards();
    ReverseHideAlpha(false);
    ReverseHideScale(false);
    currentTween = fadeOutMoveTween.ptr();
}

void TweenComponents::Rewind_2() {
    if (fadeOutMoveTween) fadeOutMoveTween->Rewind(true);
    ReverseHideAlpha(true);
    ReverseHideScale(true);
    currentTween = fadeOutMoveTween.ptr();
}

// With a hide preset this plays it forward; otherwise the show preset runs backwards, and the end
// of the returned tween is then its arrival at the start values. The helpers return null for a
// part that is not there, so Representative falls back to the move when neither alpha nor scale
// takes part.
TweenPtr TweenComponents::Disable() {
    if (haveFadeOutTween) {
        if (fadeOutMoveTween) fadeOutMoveTween->PlayForward();
        TweenPtr alpha = PlayHideAlpha(false);
        TweenPtr scale = PlayHideScale(false);
        return Representative(fadeOutMoveTween, alpha, fadeOutAlphaDuration, scale, fadeOutScaleDuration);
    }
    if (moveTween) moveTween->PlayBackwards();
    TweenPtr alpha = ReverseShowAlpha(false);
    TweenPtr scale = ReverseShowScale(false);
    return Representative(moveTween, alpha, alphaDuration, scale, scaleDuration);
}

// Changes the fields only. Tweens already built keep their length until the next init, except a
// show move with isDefaultPositionRelative, which takes the new duration at its next Restart.
void TweenComponents::setDuration(float value) {
    duration = value;
    alphaDuration = value;
    scaleDuration = value;
    if (haveFadeOutTween) fadeOutDuration = value;
}

// A part counts only while its target is there, matching the tests in the play helpers, so a wait
// does not follow a fade that those helpers would skip.
TweenPtr TweenComponents::ShowRepresentative() const {
    return Representative(moveTween, alphaTarget ? alphaTween.ptr() : nullptr, alphaDuration,
                          scaleTarget ? scaleTween.ptr() : nullptr, scaleDuration);
}

TweenPtr TweenComponents::HideRepresentative() const {
    return Representative(fadeOutMoveTween, fadeOutAlphaTarget ? fadeOutAlphaTween.ptr() : nullptr,
                          fadeOutAlphaDuration, fadeOutScaleTarget ? fadeOutScaleTween.ptr() : nullptr,
                          fadeOutScaleDuration);
}

engine::WaitUntil TweenComponents::WaitForCompletion() const {
    TweenPtr t = ShowRepresentative();
    return t ? t->WaitForCompletion() : WaitDone();
}

engine::WaitUntil TweenComponents::WaitForCompletion_2() const {
    TweenPtr t = HideRepresentative();
    return t ? t->WaitForCompletion() : WaitDone();
}

// After Restart_2, for example, currentTween is the hide move, so the hide preset is waited for.
engine::WaitUntil TweenComponents::WaitForCurrentTweenCompletion() const {
    return currentIsShow() ? WaitForCompletion() : WaitForCompletion_2();
}

engine::WaitUntil TweenComponents::WaitForRewind() const {
    TweenPtr t = ShowRepresentative();
    return t ? t->WaitForRewind() : WaitDone();
}

engine::WaitUntil TweenComponents::WaitForRewind_2() const {
    TweenPtr t = HideRepresentative();
    return t ? t->WaitForRewind() : WaitDone();
}

engine::WaitUntil TweenComponents::WaitForCurrentTweenRewind() const {
    return currentIsShow() ? WaitForRewind() : WaitForRewind_2();
}

// Returns null when the part has no target or tween, which Representative reads as absent.
TweenPtr TweenComponents::PlayShowAlpha(bool restart) {
    if (!alphaTarget || !alphaTween) return nullptr;
    if (restart) {
        // The fade reads its start when it first plays, so alphaFrom has to be written before the
        // restart; in the other order the first run would begin at whatever alpha the rect had.
        alphaTarget->setAlpha(alphaFrom);
        alphaTween->Restart(true);
    } else {
        alphaTween->PlayForward();
    }
    return alphaTween.ptr();
}

TweenPtr TweenComponents::PlayShowScale(bool restart) {
    if (!scaleTarget || !scaleTween) return nullptr;
    if (restart) {
        scaleTarget->transform().setLocalScale(scaleFrom);
        scaleTween->Restart(true);
    } else {
        scaleTween->PlayForward();
    }
    return scaleTween.ptr();
}

// With setOnly the alpha jumps to alphaFrom and null is returned, because no tween is playing that
// a caller could follow.
TweenPtr TweenComponents::ReverseShowAlpha(bool setOnly) {
    if (!alphaTarget || !alphaTween) return nullptr;
    if (setOnly) {
        alphaTarget->setAlpha(alphaFrom);
        return nullptr;
    }
    alphaTween->PlayBackwards();
    return alphaTween.ptr();
}

TweenPtr TweenComponents::ReverseShowScale(bool setOnly) {
    if (!scaleTarget || !scaleTween) return nullptr;
    if (setOnly) {
        scaleTarget->transform().setLocalScale(scaleFrom);
        return nullptr;
    }
    scaleTween->PlayBackwards();
    return scaleTween.ptr();
}

// The hide counterpart of PlayShowAlpha. A restart first puts the rect at fadeOutAlphaFrom, by
// default 1, so the fade out begins from fully visible.
TweenPtr TweenComponents::PlayHideAlpha(bool restart) {
    if (!fadeOutAlphaTarget || !fadeOutAlphaTween) return nullptr;
    if (restart) {
        fadeOutAlphaTarget->setAlpha(fadeOutAlphaFrom);
        fadeOutAlphaTween->Restart(true);
    } else {
        fadeOutAlphaTween->PlayForward();
    }
    return fadeOutAlphaTween.ptr();
}

TweenPtr TweenComponents::PlayHideScale(bool restart) {
    if (!fadeOutScaleTarget || !fadeOutScaleTween) return nullptr;
    if (restart) {
        fadeOutScaleTarget->transform().setLocalScale(fadeOutScaleFrom);
        fadeOutScaleTween->Restart(true);
    } else {
        fadeOutScaleTween->PlayForward();
    }
    return fadeOutScaleTween.ptr();
}

// With setOnly this undoes a fade out at once: the rect goes back to fadeOutAlphaFrom, the value
// it had before hiding.
TweenPtr TweenComponents::ReverseHideAlpha(bool setOnly) {
    if (!fadeOutAlphaTarget || !fadeOutAlphaTween) return nullptr;
    if (setOnly) {
        fadeOutAlphaTarget->setAlpha(fadeOutAlphaFrom);
        return nullptr;
    }
    fadeOutAlphaTween->PlayBackwards();
    return fadeOutAlphaTween.ptr();
}

// As for the alpha, setOnly writes the scale from before the hide and returns null; otherwise the
// shrink runs backwards.
TweenPtr TweenComponents::ReverseHideScale(bool setOnly) {
    if (!fadeOutScaleTarget || !fadeOutScaleTween) return nullptr;
    if (setOnly) {
        fadeOutScaleTarget->transform().setLocalScale(fadeOutScaleFrom);
        return nullptr;
    }
    fadeOutScaleTween->PlayBackwards();
    return fadeOutScaleTween.ptr();
}

}  // namespace hexfeast
