/*
 * Drives one preset in four ways to cover and uncover the screen. A preset with a separate
 * fade-out tween uses its second tween for forward fade-ins and reversed fade-outs; the other
 * cases use the first tween. Each play is paired with the base class task that waits for its
 * completion or rewind and raises the matching event, and the end of a fade-in also releases the
 * touch blocker.
 */
#include "frame/ui/ScreenFader.h"

namespace hexfeast {

void ScreenFader::Awake() {
    ScreenRedirectProcesser::Awake();
    if (!blackSprite) blackSprite = GetComponent<engine::UISprite>();
    if (!m_touchBlocker) {
        m_touchBlocker = GetComponent<engine::UIBoxCollider>();
        // Only a collider looked up here is switched off; one that was already set keeps its
        // state.
        SetBlocker(false);
    }
    if (engine::UISprite* cover = blackSprite.get()) cover->setAlpha(0.f);
}

void ScreenFader::SetBlocker(bool on) {
    if (engine::UIBoxCollider* c = m_touchBlocker.get()) c->setEnabled(on);
}

void ScreenFader::ScreenFadeOut(bool reverse, float duration) {
    SetBlocker(m_blockTouchOnClose);
    TweenComponents* preset = m_tweenComponents.get();
    if (!preset) return;
    if (duration != -1.f) preset->setDuration(duration);
    if (reverse && preset->haveFadeOutTween) {
        preset->PlayBackward_2();
        Begin("fadeInRewind", preset);
        // Cancels a fade-in still waiting on the same preset; its end would release the blocker
        // during this fade-out.
        StopCoroutine("fadeInCompleted");
    } else {
        preset->PlayForward();
        Begin("fadeOutCompleted", preset);
        StopCoroutine("fadeOutRewind");
    }
}

void ScreenFader::ScreenFadeIn(bool reverse, float duration) {
    SetBlocker(m_blockTouchOnOpen);
    TweenComponents* preset = m_tweenComponents.get();
    if (!preset) return;
    if (duration != -1.f) preset->setDuration(duration);
    if (preset->haveFadeOutTween && !reverse) {
        preset->PlayForward_2();
        Begin("fadeInCompleted", preset);
    } else {
        // Uncovers by running the covering tween backwards, so the end to wait for is a rewind,
        // not a completion.
        preset->PlayBackward();
        Begin("fadeOutRewind", preset);
    }
}

void ScreenFader::RaiseFadeInCompleted() {
    ScreenRedirectProcesser::RaiseFadeInCompleted();
    // Comes after the handlers of the event, so touches are still blocked while they run.
    SetBlocker(false);
}

void ScreenFader::SetBlackScreenBlock() {
    SetBlocker(true);
    if (engine::UISprite* cover = blackSprite.get()) cover->setAlpha(1.f);
}

void ScreenFader::FadeOutFromBlackScreenBlock() {
    engine::UISprite* cover = blackSprite.get();
    if (!cover) {
        // Without a cover there is no tween whose completion could unblock, so it is done here.
        SetBlocker(false);
        return;
    }
    // The lambdas hold this reference and test it on each call, so a sprite that disappears during
    // the fade is skipped.
    engine::Ref<engine::UISprite> target(cover);
    auto fade = engine::Tween::To<float>([target] { return target ? target->alpha() : 0.f; },
                                         [target](float a) {
                                             if (target) target->setAlpha(a);
                                         },
                                         0.f, 1.f);
    fade->SetTarget(cover);
    fade->OnComplete(engine::Callback<>(this, &ScreenFader::UnblockAfterBlackScreen));
}

void ScreenFader::UnblockAfterBlackScreen() {
    SetBlocker(false);
}

}  // namespace hexfeast
