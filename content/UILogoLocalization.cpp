/*
 * Puts the language's logo on the widget at start and, on request, swaps it in a coroutine that
 * fades out, changes logo and texts, and fades back in.
 */
#include "content/UILogoLocalization.h"

#include "content/LocalizationSetter.h"
#include "content/LocalizedPicture.h"
#include "engine/core/Engine.h"
#include "frame/ui/ScreenFader.h"

namespace hexfeast {

void UILogoLocalization::Awake() {
    if (!fader) fader = engine::FindObjectOfType<ScreenFader>(true);
    if (!logoTexture) logoTexture = GetComponent<engine::UITexture>();
}

void UILogoLocalization::Start() {
    SetLogoLocalization();
}

void UILogoLocalization::SetLogoLocalization() {
    const std::string file = LocalizedPicture::FindPicture("Textures", logoName);
    if (file.empty()) return;
    if (engine::UITexture* widget = logoTexture.get()) widget->mainTexture = file;
}

void UILogoLocalization::StartFade() {
    StartCoroutine(FadeInOut(), "FadeInOut");
}

engine::Task UILogoLocalization::FadeInOut() {
    ScreenFader* screenFader = fader.get();
    // Null when there is no fader or it has no tween component; both fades are then skipped and
    // the swap runs without waiting.
    TweenComponents* preset = screenFader ? screenFader->m_tweenComponents.get() : nullptr;
    if (preset) {
        screenFader->ScreenFadeOut(false, -1.f);
        co_await preset->WaitForCurrentTweenCompletion();
    }
    SetLogoLocalization();
    if (LocalizationSetter* setter = LocalizationSetter::instance()) {
        setter->UpdateTextUI();
        setter->ForceUpdateUILocalization();
    }
    // The fader is fetched again through its reference because it may have gone during the wait
    // above.
    if (preset)
        if (ScreenFader* f = fader.get()) f->ScreenFadeIn(false, -1.f);
}

}  // namespace hexfeast
