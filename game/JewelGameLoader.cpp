/*
 * Moves the program between its main and game scenes, handing data over as SceneSwitcher
 * parameters that are set before the scene is loaded. The way back is driven by two notifications,
 * the server's finish reply and the player's giving up, which are observed from Awake until
 * OnDestroy. A reply that carries an exception does not change the scene but opens a retry popup.
 */
#include "game/JewelGameLoader.h"

#include <string>
#include <utility>

#include "engine/core/Manager.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/SoundController.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "game/JewelGameSetup.h"
#include "game/SceneSwitcher.h"
#include "net/NetworkManager.h"
#include "net/RetryRequestPopup.h"
#include "net/actGameFinish.h"

namespace hexfeast {
namespace {

void StopMusic() {
    if (SoundController* sound = SoundController::Instance()) sound->stopBgm();
}

void CloseLoadingPopup() {
    PopupManager::Instance()->DestroyToppestWaitingPopup();
}

}  // namespace

JewelGameLoader* JewelGameLoader::Instance() {
    return engine::Manager<JewelGameLoader>::FindSurviving();
}

void JewelGameLoader::Awake() {
    // A loader that is already remembered is kept, so a later one does not take its place.
    if (!engine::Manager<JewelGameLoader>::Find()) engine::Manager<JewelGameLoader>::Remember(this);
    Observe(true);
}

void JewelGameLoader::OnDestroy() {
    Observe(false);
    engine::Manager<JewelGameLoader>::Forget(this);
}

// One table serves both adding and removing, so an observer added to it is also taken off again in
// OnDestroy.
void JewelGameLoader::Observe(bool on) {
    using L = JewelGameLoader;
    const std::pair<std::string, void (L::*)(const Notification&)> observers[] = {
        {actGameFinishRequest::getNotificationName(), &L::OnGameFinishReply},
        {GAME_GIVE_UP_NOTIFICATION, &L::OnGameGiveUp},
    };
    ObserveTable(this, observers, on);
}

void JewelGameLoader::doLoadGame(std::shared_ptr<JewelGameSetup> setup) {
    StopMusic();
    SceneSwitcher& switcher = SceneSwitcher::Instance();
    // The set-up has to be in place before the load starts, so that the game scene can find it.
    switcher.SetParam(SceneSwitcher::ParamJewelGameSetup, std::move(setup));
    switcher.LoadScene(SceneSwitcher::GameScene);
}

void JewelGameLoader::doUnLoadGame(std::shared_ptr<actGameFinishResponse> result) {
    StopMusic();
    SceneSwitcher& switcher = SceneSwitcher::Instance();
    if (result) switcher.SetParam(SceneSwitcher::ParamGameResult, std::move(result));
    switcher.LoadScene(SceneSwitcher::MainScene);
}

// A notification without a reply of the expected type is ignored. With an exception the loading
// popup is left open under the retry popup; a later successful reply or OnGameGiveUp closes it.
void JewelGameLoader::OnGameFinishReply(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actGameFinishResponse>(n);
    if (!reply) return;
    if (!reply->hasException()) {
        CloseLoadingPopup();
        doUnLoadGame(std::move(reply));
        return;
    }
    // The player stays in the game scene; the popup resends the finish or gives up to the menu.
    if (RetryRequestPopup* popup = PopupManager::Instance()->Add<RetryRequestPopup>())
        popup->SetLocalize(std::to_string(reply->getException()->errorCode));
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance()) setter->AddButtonEffectToAllPopup();
}

void JewelGameLoader::OnGameGiveUp(const Notification&) {
    CloseLoadingPopup();
    doUnLoadGame(nullptr);
}

}  // namespace hexfeast
