/*
 * Registers two scene builders with the engine, each under its name constant. A builder creates
 * its objects, gives each one a component and hands it to the scene as a root. The playback scene
 * pairs a Character with an InputController.
 */
#include "frame/ui/BusDemoScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "frame/ui/Character.h"
#include "frame/ui/InputController.h"
#include "frame/ui/NotificationCenterDemo.h"

namespace hexfeast {

void BusDemoScenes::Register() {
    auto& scenes = engine::Engine::Get().scenes();
    // The lambda captures nothing, so it can run after Register has returned.
    scenes.RegisterScene(kWorkbench, [](engine::Scene& scene) {
        auto panel = engine::SceneObject::Create("NotificationCenterDemo");
        panel->AddComponent<NotificationCenterDemo>();
        scene.AddRoot(std::move(panel));
    });
    scenes.RegisterScene(kRecordPlayback, [](engine::Scene& scene) {
        auto character = engine::SceneObject::Create("Character");
        character->AddComponent<Character>();
        // The move gives the object away, so its component has to be added before.
        scene.AddRoot(std::move(character));
        auto controller = engine::SceneObject::Create("InputController");
        controller->AddComponent<InputController>();
        scene.AddRoot(std::move(controller));
    });
}

}  // namespace hexfeast
