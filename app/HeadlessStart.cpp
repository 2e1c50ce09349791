/*
 * Steps the engine one frame at a time and, before each step, starts the login from the title
 * screen if nothing stands in the way.
 */
#include "app/HeadlessStart.h"

#include "engine/core/Engine.h"
#include "engine/http/CurlHttpClient.h"
#include "frame/UISplashScreen.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

void HeadlessStart::PressStartWhenIdle() {
    UISplashScreen* title = engine::FindObjectOfType<UISplashScreen>();
    if (!title || title->isLoginComplete || title->coverSprite) return;
    if (title->touchBlocker && title->touchBlocker->activeSelf()) return;
    if (PopupManager::AnyInstance() && PopupManager::Instance()->GetToppestPopup()) return;
    title->LoginToMainMenu();
}

bool HeadlessStart::RunFrames(int frames) {
    auto& engine = engine::Engine::Get();
    bool completed = false;
    for (int i = 0; i < frames; ++i) {
        PressStartWhenIdle();
        engine.RunFrames(1);
        if (engine::CurlHttpClient::Shared().running() > 0) engine::CurlHttpClient::Shared().Wait(5);
        // A completed login is remembered, since the title may no longer be found in later frames.
        // With 0 frames the loop does not run and the answer is false.
        if (UISplashScreen* title = engine::FindObjectOfType<UISplashScreen>(true))
            completed = completed || title->isLoginComplete;
    }
    return completed;
}

}  // namespace hexfeast
