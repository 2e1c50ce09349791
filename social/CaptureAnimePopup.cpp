/*
 * Builds the flash popup's template in code and runs its short life. Start launches a coroutine
 * that waits for the fade-in, raises fadeBack and calls Destroy. From then on Update ties the
 * hidden widget's alpha to the panel's, and OnDestroy makes the widget whole and announces the
 * end.
 */
#include "social/CaptureAnimePopup.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/UIBoxCollider.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

using PT = PopupTemplates;

void CaptureAnimePopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        auto root = engine::SceneObject::Create(ClassName);
        root->AddComponent<CaptureAnimePopup>();
        // The veil swallows touches while it shows.
        engine::SceneObject* veil = PT::AddChild(root.get(), "Veil");
        PT::AddSprite(veil, "white", 4000, 4000, 0, engine::Color::White());
        veil->AddComponent<engine::UIBoxCollider>();
        auto* panel = root->AddComponent<engine::UIPanel>();
        auto* preset = root->AddComponent<TweenComponents>();
        preset->duration = 0.12f;
        preset->alphaTarget = engine::AlphaTargetRef(panel);
        preset->alphaFrom = 0.f;
        preset->alphaDuration = 0.12f;
        preset->haveFadeOutTween = true;
        preset->fadeOutDuration = 0.45f;
        preset->fadeOutAlphaTarget = engine::AlphaTargetRef(panel);
        preset->fadeOutAlphaDuration = 0.45f;
        return root;
    });
}

void CaptureAnimePopup::Start() {
    StartCoroutine(DestroyWhenEnabled(), "DestroyWhenEnabled");
}

engine::Task CaptureAnimePopup::DestroyWhenEnabled() {
    if (TweenComponents* preset = tweenComponents()) co_await preset->WaitForCompletion();
    // Raised before Destroy, so that Update brings the widget back during the fade-out; through
    // the fade-in the widget is left as it was.
    fadeBack = true;
    Destroy();
}

void CaptureAnimePopup::Update() {
    engine::UIWidget* item = disableItem.get();
    engine::UIPanel* panel = m_panel.get();
    // The two alphas add up to one: a panel at 0.3 gives the widget 0.7.
    if (fadeBack && item && panel) item->setAlpha(1.f - panel->alpha());
}

void CaptureAnimePopup::OnDestroy() {
    // The last step of the fade may stop short of nothing; the widget is whole again.
    if (engine::UIWidget* item = disableItem.get(); item && fadeBack) item->setAlpha(1.f);
    BasePopup::OnDestroy();
    // Posted last, so a listener that goes on from here finds the widget at full alpha.
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_CAPTURE_ANIME_POPUP);
}

}  // namespace hexfeast
