/*
 * Posts the main scene's fade-in notification one frame after the component is enabled, and stays
 * silent on a plain launch or while a game result waits in the scene switcher's parameters.
 */
#include "frame/LeaderBoardFadeOut.h"

#include "frame/MainSceneController.h"
#include "frame/NotificationCenter.h"
#include "game/SceneSwitcher.h"

namespace hexfeast {

void LeaderBoardFadeOut::OnEnable() {
    if (!MainSceneController::EnteredFromGame()) return;
    if (SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamGameResult)) return;
    StartCoroutine(PostFadeIn(), "PostFadeIn");
}

engine::Task LeaderBoardFadeOut::PostFadeIn() {
    co_await engine::NextFrame();
    NotificationCenter::defaultCenter().PostNotification(
        this, MainSceneController::NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN);
}

}  // namespace hexfeast
