#pragma once
// The full-screen cover of fade switches: its preset brings the black sprite up (fade-out) and
// clears it (fade-in); its collider swallows touches while the cover is up. Also the black-screen
// block of the main scene's start.
#include "engine/tween/Tween.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/ScreenRedirectProcesser.h"

namespace hexfeast {

class ScreenFader : public ScreenRedirectProcesser {
  public:
    bool m_blockTouchOnClose = true;
    bool m_blockTouchOnOpen = false;

    void ScreenFadeOut(bool reverse, float duration) override;
    void ScreenFadeIn(bool reverse, float duration) override;
    void RaiseFadeInCompleted() override;
    // Collider on, cover fully black.
    void SetBlackScreenBlock();
    // The cover fades to clear over 1 s; then the collider goes off.
    void FadeOutFromBlackScreenBlock();

    engine::UISprite* blackSpriteComponent() const { return blackSprite.get(); }
    engine::UIBoxCollider* touchBlocker() const { return m_touchBlocker.get(); }

    void Awake() override;

  private:
    void SetBlocker(bool on);
    void UnblockAfterBlackScreen();

    engine::Ref<engine::UISprite> blackSprite;
    engine::Ref<engine::UIBoxCollider> m_touchBlocker;
};

}  // namespace hexfeast
