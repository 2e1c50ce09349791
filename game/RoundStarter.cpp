#include "game/RoundStarter.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/JewelController.h"

namespace hexfeast {

void RoundStarter::Start() {
    JewelController* controller = m_jewelController.get();
    if (!controller) return;
    // Reached through the loading scene, the round begins when that scene goes.
    if (engine::Engine::Get().scenes().GetSceneByName(JewelController::kLoadingSceneName)) return;
    // Started on its own, the scene has no loading scene to wait for.
    controller->OnSceneUnloaded(JewelController::kLoadingSceneName);
}

}  // namespace hexfeast
