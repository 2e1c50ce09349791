/*
 * Collects the game's scenes, popup templates and menu screens under their names and opens a scene
 * on request. RegisterAll has to run first, because the program looks the wanted name up among the
 * registered scenes before it calls Open. Open loads most scenes directly by name, but sends the
 * game scene through the game's own loader.
 */
#include "app/SceneRegistry.h"

#include <memory>

#include "app/DemoScene.h"
#include "content/ContentPopups.h"
#include "content/LanguageDemoScene.h"
#include "content/TestLoadBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "frame/MainScene.h"
#include "frame/StaticManagerLoader.h"
#include "frame/TutorialController.h"
#include "frame/ui/BusDemoScenes.h"
#include "frame/ui/PopupDemoScenes.h"
#include "frame/ui/TutorGameDialogPopup.h"
#include "frame/ui/TutorialGamePopup.h"
#include "game/JewelGameLoader.h"
#include "game/JewelGameSetup.h"
#include "game/LoadingScene.h"
#include "game/Prototype2Scene.h"
#include "game/SceneSwitcher.h"
#include "net/TestSendRequest.h"
#include "profile/CollectionComponents.h"
#include "profile/CollectionMenu.h"
#include "profile/CollectionScreens.h"
#include "profile/DrawPopups.h"
#include "profile/PrizeDrawScreens.h"
#include "shop/ShopScreens.h"
#include "social/NoticeScreen.h"
#include "social/SocialScreens.h"
#include "social/TestFacebook.h"

namespace hexfeast {

void SceneRegistry::RegisterAll() {
    auto& scenes = engine::Engine::Get().scenes();
    // A bare scene: one root object with no components added.
    scenes.RegisterScene("Boot",
                         [](engine::Scene& scene) { scene.AddRoot(engine::SceneObject::Create("Boot")); });
    MainScene::Register();
    Prototype2Scene::Register();
    LoadingScene::Register();
    DemoScene::Register();
    PopupDemoScenes::Register();
    BusDemoScenes::Register();
    LanguageDemoScene::Register();
    TestLoadBundle::RegisterScene();
    TestSendRequest::RegisterScene();
    TestFacebook::RegisterScene();
    TutorialGamePopup::RegisterTemplates();
    TutorGameDialogPopup::RegisterTemplates();
    ContentPopups::RegisterAll();
    DrawPopups::RegisterAll();
    CollectionComponents::RegisterAll();
    CollectionScreens::RegisterAll();
    // The name given to AddScreens also decides the building order. "shops" sorts before
    // "tutorial"; a new screen that the guide points at needs a name that does so too.
    MainScene::AddScreens("collection", CollectionMenu::Place);
    MainScene::AddScreens("prize draw", PrizeDrawScreens::Place);
    MainScene::AddScreens("notice", NoticeScreen::Place);
    MainScene::AddScreens("friends", SocialScreens::Place);
    ShopScreens::RegisterAll();
    MainScene::AddScreens("shops", ShopScreens::Place);
    // Builders run in the order of their names: the guide's targets are all built before it.
    MainScene::AddScreens("tutorial", TutorialController::Place);
}

std::string SceneRegistry::DefaultScene() {
    return MainScene::kName;
}

// The name is expected to be registered already; main checks this with HasScene before it gets
// here.
void SceneRegistry::Open(const std::string& name) {
    if (name != SceneSwitcher::GameScene) {
        engine::Engine::Get().scenes().LoadScene(name);
        return;
    }
    // Comes before the game loader is asked for, so that the managers that outlive a scene are
    // made before a game load begins.
    engine::SceneObject::New("StaticManagerLoader")->AddComponent<StaticManagerLoader>();
    // Without a loader instance the call ends here and no scene is loaded.
    if (JewelGameLoader* loader = JewelGameLoader::Instance())
        loader->doLoadGame(std::make_shared<JewelGameSetup>(nullptr, nullptr));
}

}  // namespace hexfeast
