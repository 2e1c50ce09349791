/*
 * Decides once, in Awake, whether the event icon is shown, and then keeps it blinking by chaining
 * fades. FadeIn and FadeOut each name the other as the step to run when their tween completes, so
 * the cycle goes on while blinking is true.
 */
#include "profile/UIEventIconAnimation.h"

#include "engine/core/SceneObject.h"
#include "frame/ui/AlphaFade.h"
#include "profile/EventHolder.h"

namespace hexfeast {

void UIEventIconAnimation::Awake() {
    if (!iconSprite) iconSprite = gameObject()->GetComponent<engine::UISprite>();
    if (iconSprite && startTransparent) iconSprite->setAlpha(0.f);
    CheckActiveEvents();
}

void UIEventIconAnimation::CheckActiveEvents() {
    for (const EventEntity& event : EventHolder::Instance().GetActiveEvents()) {
        const bool takesPart = event.effectTypeIndex == EffectType::CUSTOM_EVENT ||
                               event.effectTypeIndex == EffectType::RACE_EVENT ||
                               event.effectTypeIndex == EffectType::RANK_EVENT;
        // One matching event is enough; the sprite is disabled only when the loop ends without
        // one.
        if (takesPart && event.entitle) {
            StartBlinking();
            return;
        }
    }
    if (iconSprite) iconSprite->setEnabled(false);
}

void UIEventIconAnimation::StartBlinking() {
    if (!iconSprite) return;
    blinking = true;
    iconSprite->setEnabled(true);
    // The first fade starts from the alpha the icon already has: 0 when startTransparent is set,
    // otherwise full.
    if (startTransparent)
        FadeIn();
    else
        FadeOut();
}

void UIEventIconAnimation::FadeIn() {
    Fade(0.f, 1.f, &UIEventIconAnimation::FadeOut);
}

void UIEventIconAnimation::FadeOut() {
    Fade(1.f, 0.f, &UIEventIconAnimation::FadeIn);
}

void UIEventIconAnimation::Fade(float from, float to, void (UIEventIconAnimation::*next)()) {
    if (!iconSprite) return;
    iconSprite->setAlpha(from);
    engine::Ref<UIEventIconAnimation> self(this);
    AlphaFade(iconSprite.get(), to, fadeDuration)->SetEase(fadeEase).OnComplete([self, next] {
        // Clearing blinking does not cut a fade short: the running one finishes and no other
        // follows. With the default fadeDuration a full blink takes two seconds.
        if (self && self->blinking) (self.get()->*next)();
    });
}

}  // namespace hexfeast
