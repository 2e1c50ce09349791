/*
 * Sorts each entry into the main scene by one test, whether the previous scene was the game. Awake
 * switches the launch or return objects and registers the fade observer. Start acts only after a
 * game: it redirects the screen director, asks the session for a reload and blackens the fader.
 * The black ends when the notification reaches OnEndGameToMainFadeIn.
 */
#include "frame/MainSceneController.h"

#include "frame/NotificationCenter.h"
#include "frame/ui/ScreenDirectorWithTweener.h"
#include "frame/ui/ScreenFader.h"
#include "game/SceneSwitcher.h"
#include "net/NetworkController.h"

namespace hexfeast {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

bool MainSceneController::EnteredFromGame() {
    return SceneSwitcher::Instance().previousScene == SceneSwitcher::GameScene;
}

void MainSceneController::Awake() {
    if (!EnteredFromGame()) {
        SetActive(launchObjectA, true);
        SetActive(launchObjectB, true);
    } else {
        SetActive(launchObjectA, false);
        SetActive(launchObjectB, false);
        SetActive(returnObjectA, true);
        SetActive(returnObjectB, true);
    }
    // Registered before Start requests the reload and blackens the screen, because a post is
    // delivered at once and is not kept for observers that come later.
    NotificationCenter::defaultCenter().RegisterObserver(
        NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN,
        notificationDelegate(this, &MainSceneController::OnEndGameToMainFadeIn));
}

void MainSceneController::OnDestroy() {
    // A delegate built afresh from the same object and method serves to find the entry made in
    // Awake.
    NotificationCenter::defaultCenter().RemoveObserver(
        NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN,
        notificationDelegate(this, &MainSceneController::OnEndGameToMainFadeIn));
}

void MainSceneController::Start() {
    if (!EnteredFromGame()) return;
    if (ScreenDirectorWithTweener* director = screenDirector.get()) {
        if (SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamGameResult))
            director->RedirectListTweenerNoFadeOut(ScreenList{mainPanel}, ScreenList{resultPanel});
        else
            director->RedirectListTweenerNoFadeOut(ScreenList{}, ScreenList{mainPanel});
    }
    if (NetworkController* session = NetworkController::Instance()) session->restartSceneReload(1);
    if (screenFader) screenFader->SetBlackScreenBlock();
}

void MainSceneController::OnEndGameToMainFadeIn(const Notification&) {
    if (screenFader) screenFader->FadeOutFromBlackScreenBlock();
}

}  // namespace hexfeast
