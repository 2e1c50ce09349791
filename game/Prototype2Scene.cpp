#include "game/Prototype2Scene.h"

#include "content/ResourceManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "game/BoardBackdrop.h"
#include "game/BoardCamera.h"
#include "game/DragManager.h"
#include "game/FingerPath.h"
#include "game/HexGridLayout.h"
#include "game/InGameMascotController.h"
#include "game/InGameParticleController.h"
#include "game/JewelController.h"
#include "game/JewelGamePopups.h"
#include "game/JewelGamePrefabs.h"
#include "game/LoadingScene.h"
#include "game/MainCamera.h"
#include "game/RoundEffectPrefabs.h"
#include "game/RoundHud.h"
#include "game/TouchParticleController.h"

namespace hexfeast {

void Prototype2Scene::Register() {
    // The game scene is reached only through the loading scene.
    LoadingScene::Register();
    JewelGamePrefabs::Register();
    JewelGamePopups::Register();
    RoundEffectPrefabs::Register();
    engine::Engine::Get().scenes().RegisterScene(kName, Build);
}

void Prototype2Scene::Build(engine::Scene& scene) {
    JewelGamePrefabs::Register();
    JewelGamePopups::Register();
    RoundEffectPrefabs::Register();
    const float cell = JewelGamePrefabs::kCellSize;

    // First, so the round engine finds it when it takes its templates on creation.
    auto resources = engine::SceneObject::Create("ResourceManager");
    resources->AddComponent<ResourceManager>();

    // The camera and the interface root both put one unit on one logical pixel of a 720 x 1280
    // screen, centred, so a cell's world position is also its interface position.
    auto cameraObject = engine::SceneObject::Create("BoardCamera");
    auto* camera = cameraObject->AddComponent<BoardCamera>();
    camera->orthographicSize = 640.f;

    auto uiRoot = engine::SceneObject::Create("UI Root");
    uiRoot->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    engine::SceneObject* panel = uiRoot->AddChild(engine::SceneObject::Create("UiGamePanel"));
    panel->setTag(JewelController::kUiGamePanelTag);
    panel->setLayer(5);
    panel->AddComponent<engine::UIPanel>()->depth = 10;

    auto game = engine::SceneObject::Create("JewelGameEngine");
    auto* grid = game->AddComponent<HexGridLayout>();
    grid->grid.SetCellSize(cell);
    // Centre the 7 x 6 board (odd columns reach half a cell higher), a little below the middle.
    const float width = 6.f * grid->grid.ColumnSpacing();
    const float height = 5.5f * cell;
    game->transform().setLocalPosition({-width * 0.5f, -height * 0.5f - 60.f, 0.f});
    engine::SceneObject* boardRoot = game->AddChild(engine::SceneObject::Create("BoardRoot"));
    auto* controller = game->AddComponent<JewelController>();
    controller->m_boardRoot = boardRoot;
    auto* drag = game->AddComponent<DragManager>();
    drag->m_jewelController = controller;
    drag->m_boardCamera = camera;
    // The tutorial's finger paths, over the cells of its prepared chains.
    engine::SceneObject* fingerObject = game->AddChild(engine::SceneObject::Create("FingerPath"));
    auto* finger = fingerObject->AddComponent<FingerPath>();
    auto points = [&](std::initializer_list<std::pair<int, int>> cells) {
        std::vector<engine::Ref<engine::SceneObject>> out;
        for (auto [x, y] : cells) {
            engine::SceneObject* p = fingerObject->AddChild(engine::SceneObject::Create("Point"));
            p->transform().setLocalPosition(grid->grid.CellToWorld(x, y));
            out.emplace_back(p);
        }
        return out;
    };
    finger->m_step1Points = points({{1, 2}, {3, 3}});
    finger->m_step2Points = points({{3, 2}, {3, 0}});
    finger->m_step3Points = points({{0, 2}, {3, 3}, {3, 0}});
    auto* backdrop = game->AddComponent<BoardBackdrop>();
    backdrop->m_grid = grid;
    backdrop->m_camera = camera;

    std::unique_ptr<engine::SceneObject> scenery = RoundHud::Build(uiRoot.get(), controller);
    // The two mascots stand on the floor at either side below the board.
    auto mascots = engine::SceneObject::Create("InGameMascots");
    const float leftX = RoundEffectPrefabs::kLeftMascotX, rightX = RoundEffectPrefabs::kRightMascotX;
    const float floorY = RoundEffectPrefabs::kMascotY;
    mascots->AddComponent<InGameMascotController>()->m_mascotPosX = {leftX, rightX};

    // Magic particles fly from the two mascots to a helped jewel; a curve pair per part of the board.
    auto particles = engine::SceneObject::Create("InGameParticles");
    auto* effects = particles->AddComponent<InGameParticleController>();
    effects->m_particleParent = particles->AddChild(engine::SceneObject::Create("Flights"));
    auto pair = [&](engine::Vec3 leftBend, engine::Vec3 rightBend) {
        const engine::Vec3 from[2] = {{leftX, floorY + 60.f, 0.f}, {rightX, floorY + 60.f, 0.f}};
        const engine::Vec3 bend[2] = {leftBend, rightBend};
        InGameParticleController::CurvePair curves;
        for (int i = 0; i < 2; ++i)
            curves[static_cast<size_t>(i)] =
                std::make_shared<engine::BezierCurve>(std::vector<engine::Vec3>{from[i], bend[i], {}});
        return curves;
    };
    effects->m_leftCurves = pair({-330.f, -150.f, 0.f}, {120.f, -220.f, 0.f});
    effects->m_middleCurves = pair({-230.f, -90.f, 0.f}, {230.f, -90.f, 0.f});
    effects->m_rightCurves = pair({-120.f, -220.f, 0.f}, {330.f, -150.f, 0.f});
    engine::SceneObject* ambientObject = particles->AddChild(engine::SceneObject::Create("Ambient"));
    ambientObject->transform().setLocalPosition({0.f, floorY - 40.f, 0.f});
    effects->m_ambientParticles = RoundEffectPrefabs::AddSparkles(ambientObject, {0.5f, 0.4f, 3.f, 5.f, 1});

    // Sparkles under the finger.
    engine::SceneObject* touchObject = particles->AddChild(engine::SceneObject::Create("TouchParticles"));
    auto* touchSparks = RoundEffectPrefabs::AddSparkles(touchObject, {1.2f, 0.5f, 0.4f, 40.f, 3});
    touchSparks->emitOnEnable = false;
    auto* touch = touchObject->AddComponent<TouchParticleController>();
    touch->m_particles = touchSparks;
    touch->m_camera = camera;

    // Wide screens get a closer view with the board and the mascots a little smaller.
    auto fit = engine::SceneObject::Create("MainCamera");
    auto* mainCamera = fit->AddComponent<MainCamera>();
    mainCamera->m_sceneUnit = camera->orthographicSize;
    mainCamera->m_scaledObjects = {game.get(), mascots.get()};

    scene.AddRoot(std::move(resources));
    scene.AddRoot(std::move(cameraObject));
    scene.AddRoot(std::move(uiRoot));
    scene.AddRoot(std::move(game));
    scene.AddRoot(std::move(scenery));
    scene.AddRoot(std::move(mascots));
    scene.AddRoot(std::move(particles));
    scene.AddRoot(std::move(fit));
}

}  // namespace hexfeast
