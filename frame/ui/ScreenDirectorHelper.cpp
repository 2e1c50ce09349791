/*
 * Turns a click, received as the "OnClick" message, into one RedirectList call on the director
 * that Awake found in the scene; with no director the click does nothing.
 */
#include "frame/ui/ScreenDirectorHelper.h"

#include "engine/core/Engine.h"

namespace hexfeast {

ScreenDirectorHelper::ScreenDirectorHelper() {
    DeclareMessage("OnClick", &ScreenDirectorHelper::OnClick);
}

void ScreenDirectorHelper::Awake() {
    screenDirector = engine::FindObjectOfType<ScreenDirector>();
}

void ScreenDirectorHelper::OnClick() {
    ScreenDirector* director = screenDirector.get();
    if (!director) return;
    // Set before the redirect is asked for, so that the request already finds the one-time wait in
    // place.
    if (fadeInOnNotification) director->SetWaitForNotificationToFadeInOnce();
    director->RedirectList(this);
}

void ScreenDirectorHelper::OnDestroy() {
    screenDirector.reset();
    fromScreens.clear();
    toScreens.clear();
}

}  // namespace hexfeast
