#include "app/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/Prototype2Scene.h"

namespace hexfeast {

void SceneRegistry::RegisterAll() {
    auto& scenes = engine::Engine::Get().scenes();
    // Until the title screen exists the game opens an empty start scene.
    scenes.RegisterScene("Boot",
                         [](engine::Scene& scene) { scene.AddRoot(engine::SceneObject::Create("Boot")); });
    Prototype2Scene::Register();
}

std::string SceneRegistry::DefaultScene() {
    return "Boot";
}

}  // namespace hexfeast
