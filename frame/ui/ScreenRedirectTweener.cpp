/*
 * Plays the tweens on the screens' own presets, where the base class has just one preset, used
 * here as the template. The overloads that take a screen store it and forward to the two-argument
 * overrides, which fetch or create the preset through PrepareScreen, play it and start the
 * matching wait task. Fade-out and fade-in keep separate screen references, so both can run at the
 * same time. The touch blocker is set at the start of either and released when a fade-in ends.
 */
#include "frame/ui/ScreenRedirectTweener.h"

#include <memory>

#include "engine/ui/UIRect.h"

namespace hexfeast {

void ScreenRedirectTweener::Awake() {
    // The base call comes first: it finds the template preset and switches it off.
    ScreenRedirectProcesser::Awake();
    if (!m_touchBlocker) {
        m_touchBlocker = GetComponent<engine::UIBoxCollider>();
        SetBlocker(false);
    }
}

void ScreenRedirectTweener::OnDestroy() {
    ScreenRedirectProcesser::OnDestroy();
    m_touchBlocker.reset();
}

void ScreenRedirectTweener::SetBlocker(bool on) {
    if (engine::UIBoxCollider* c = m_touchBlocker.get()) c->setEnabled(on);
}

TweenComponents* ScreenRedirectTweener::PrepareScreen(engine::SceneObject* screen, float duration) {
    // Null is also the result when the screen has no preset and there is no template to copy; both
    // fades then stop after setting the blocker.
    if (!screen) return nullptr;
    TweenComponents* preset = screen->GetComponent<TweenComponents>();
    if (!preset && m_tweenComponents) {
        // Configured and switched off before it is attached, so its first build already uses the
        // template's values and no default show animation starts on the screen.
        auto copy = std::make_unique<TweenComponents>();
        copy->CopySettingsFrom(*m_tweenComponents);
        copy->setEnabled(false);
        // The screen takes ownership of the copy; the plain pointer is only used to finish setting
        // it up.
        preset = static_cast<TweenComponents*>(screen->AddComponent(std::move(copy)));
        if (tweenAlpha) {
            auto* rect = screen->GetComponent<engine::UIRect>();
            // Points both the show and the fade-out tween at this screen's rect, as the copy has
            // to animate this screen and not the template's object.
            preset->alphaTarget = engine::AlphaTargetRef(rect);
            preset->fadeOutAlphaTarget = engine::AlphaTargetRef(rect);
        }
        if (tweenScale) {
            preset->scaleTarget = screen;
            preset->fadeOutScaleTarget = screen;
        }
        // Runs after the targets are set, so the tweens are built for this screen.
        preset->init();
    }
    // Applies to existing presets too, and the new duration stays on the screen's preset for later
    // fades that pass -1.
    if (preset && duration != -1.f) preset->setDuration(duration);
    return preset;
}

void ScreenRedirectTweener::ScreenFadeOut(engine::SceneObject* screen, bool reverse, float duration) {
    // Stored first, because the overload called next reads the screen from this field.
    fadeOutScreen = screen;
    ScreenFadeOut(reverse, duration);
}

void ScreenRedirectTweener::ScreenFadeIn(engine::SceneObject* screen, bool reverse, float duration) {
    fadeInScreen = screen;
    ScreenFadeIn(reverse, duration);
}

void ScreenRedirectTweener::ScreenFadeOut(bool reverse, float duration) {
    SetBlocker(m_blockTouchOnClose);
    TweenComponents* preset = PrepareScreen(fadeOutScreen.get(), duration);
    if (!preset) return;
    // A screen without a fade-out tween hides by playing its show tween backwards, whatever
    // reverse says. With a fade-out tween, reverse true and ignoreReverse true still lead to
    // Restart_2, the forward fade-out.
    if ((reverse && !ignoreReverse) || !preset->haveFadeOutTween) {
        preset->PlayBackward();
        Begin("fadeInRewind", preset);
    } else {
        preset->Restart_2();
        Begin("fadeOutCompleted", preset);
    }
}

void ScreenRedirectTweener::ScreenFadeIn(bool reverse, float duration) {
    SetBlocker(m_blockTouchOnOpen);
    TweenComponents* preset = PrepareScreen(fadeInScreen.get(), duration);
    if (!preset) return;
    // The reversed fade-in needs a fade-out tween to run backwards; without one the show tween
    // restarts as in a forward switch.
    if (reverse && !ignoreReverse && preset->haveFadeOutTween) {
        preset->PlayBackward_2();
        Begin("fadeOutRewind", preset);
    } else {
        preset->Restart();
        Begin("fadeInCompleted", preset);
    }
}

void ScreenRedirectTweener::RaiseFadeInCompleted() {
    ScreenRedirectProcesser::RaiseFadeInCompleted();
    // The end of a fade-out does not release the blocker, so touches stay blocked until the new
    // screen is in.
    SetBlocker(false);
}

}  // namespace hexfeast
