#pragma once
// The benchmarks enter the game scene as a game does: the game loader keeps the round's set-up
// record and switches through the loading scene, and the round is announced as that scene goes.
// Of the managers the start-up loader leaves for the whole run, only the game loader is made, so
// no sound, session or advert work joins what is measured.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "frame/ui/PopupTemplates.h"
#include "game/JewelController.h"
#include "game/JewelGameLoader.h"
#include "game/JewelGameSetup.h"
#include "game/LoadingScene.h"
#include "game/Prototype2Scene.h"

namespace hexfeast::bench {

// On a fresh engine; the round engine once the round is announced (null when it never is).
inline JewelController* EnterGame(std::shared_ptr<JewelGameSetup> setup, float frame) {
    Prototype2Scene::Register();
    PopupTemplates::RegisterAll();  // the loading scene's waiting popup
    engine::SceneObject* managers = engine::SceneObject::New("Managers");
    engine::DontDestroyOnLoad(managers);
    managers->AddComponent<JewelGameLoader>()->doLoadGame(std::move(setup));
    auto& scenes = engine::Engine::Get().scenes();
    for (int i = 0; i < 20; ++i) {
        engine::Engine::Get().RunFrames(1, frame);
        if (scenes.GetSceneByName(Prototype2Scene::kName) && !scenes.GetSceneByName(LoadingScene::SceneName))
            return engine::FindObjectOfType<JewelController>();
    }
    return nullptr;
}

}  // namespace hexfeast::bench
