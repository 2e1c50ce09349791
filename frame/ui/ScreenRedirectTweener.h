#pragma once
// Screen switches that animate the screens themselves: the old screen tweens out with its own
// preset while the new one tweens in. A screen without a preset gets a copy of the tweener's
// template preset the first time it is animated, and keeps it.
#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "frame/ui/ScreenRedirectProcesser.h"

namespace hexfeast {

class ScreenRedirectTweener : public ScreenRedirectProcesser {
  public:
    engine::Ref<engine::SceneObject> fadeOutScreen;
    engine::Ref<engine::SceneObject> fadeInScreen;
    bool m_blockTouchOnClose = true;
    bool m_blockTouchOnOpen = true;
    bool ignoreReverse = false;
    bool tweenAlpha = false;
    bool tweenScale = false;

    void ScreenFadeOut(bool reverse, float duration) override;
    void ScreenFadeIn(bool reverse, float duration) override;
    void ScreenFadeOut(engine::SceneObject* screen, bool reverse, float duration);
    void ScreenFadeIn(engine::SceneObject* screen, bool reverse, float duration);
    void RaiseFadeInCompleted() override;

    engine::UIBoxCollider* touchBlocker() const { return m_touchBlocker.get(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    // The screen's own preset, or a copy of the template made for it.
    TweenComponents* PrepareScreen(engine::SceneObject* screen, float duration);
    void SetBlocker(bool on);

    engine::Ref<engine::UIBoxCollider> m_touchBlocker;
};

}  // namespace hexfeast
