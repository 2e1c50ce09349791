#include "app/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace hexfeast {

void SceneRegistry::RegisterAll() {
    auto& scenes = engine::Engine::Get().scenes();
    // Until the title screen exists the game opens an empty start scene.
    scenes.RegisterScene("Boot",
                         [](engine::Scene& scene) { scene.AddRoot(engine::SceneObject::Create("Boot")); });
}

std::string SceneRegistry::DefaultScene() {
    return "Boot";
}

}  // namespace hexfeast
