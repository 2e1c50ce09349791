/*
 * Builds the loading screen and drives the change of scene from a coroutine and a per-frame poll
 * that share loadOperation. Start launches loadLevelUpdate, which stores the operation; Update
 * watches its progress and calls OnLoadCompleted once, which releases the activation and starts
 * forceUnLoad. The game's subclass adds a popup around the same steps, and the label animation
 * runs on its own coroutine, independent of the real progress.
 */
#include "game/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "game/SceneSwitcher.h"

namespace hexfeast {

void LoadingScene::Register() {
    engine::Engine::Get().scenes().RegisterScene(SceneName, [](engine::Scene& scene) {
        auto root = engine::SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        engine::SceneObject* screen = root->AddChild(engine::SceneObject::Create("LoadingScreen"));
        screen->AddComponent<engine::UIPanel>();
        PopupTemplates::AddSprite(screen, "white", 4000, 4000, 0, engine::Color{0.99f, 0.90f, 0.80f, 1.f});
        // The object's name has to equal LoadingSceneAnimation::PercentLabelName, because the
        // animation finds the label by searching for it.
        engine::UILabel* label = PopupTemplates::AddLabel(screen, "PercentLabel", "Loading", 40, 400, 70, 2,
                                                          engine::Color::White());
        label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        label->setEffect(engine::UILabel::Effect::Outline, engine::Color::FromBytes(127, 55, 0), 3);
        // Left alignment keeps the word still while the number of dots behind it changes.
        label->alignment = engine::HorizontalAlign::Left;
        label->gameObject()->transform().setLocalPosition({60.f, -520.f, 0.f});
        label->gameObject()->AddComponent<LoadingSceneAnimation>();
        root->AddComponent<JewelGameLoadingScene>();
        scene.AddRoot(std::move(root));
    });
}

void LoadingScene::Awake() {
    Utilities::UnloadUnusedAssets();
    // This has to be set before Start, which begins loading whatever name is stored here.
    targetScene = SceneSwitcher::Instance().currentScene;
}

void LoadingScene::Start() {
    loadLevel();
}

void LoadingScene::loadLevel() {
    isLoadDone = false;
    OnLoadStart();
    StartCoroutine(loadLevelUpdate(), "loadLevelUpdate");
}

engine::Task LoadingScene::loadLevelUpdate() {
    loadOperation = engine::Engine::Get().scenes().LoadSceneAsync(targetScene, true);
    // Without an operation there is nothing to wait for, and Update keeps returning early because
    // loadOperation is null.
    if (!loadOperation) co_return;
    // Held back before the first wait, so the target cannot activate until OnLoadCompleted allows
    // it.
    loadOperation->allowSceneActivation = false;
    co_await engine::WaitFor(loadOperation);
}

void LoadingScene::Update() {
    // isLoadDone makes the completion run once per load, although Update continues to be called.
    if (!loadOperation || isLoadDone) return;
    // The cast drops the fraction: 0.885 becomes 88 and keeps waiting, while 0.9 passes the test
    // below.
    progress = static_cast<int32_t>(loadOperation->progress() * 100.f);
    if (progress > 88) {
        isLoadDone = true;
        OnLoadCompleted();
    }
}

void LoadingScene::OnLoadCompleted() {
    progress = 100;
    loadOperation->allowSceneActivation = true;
    StartCoroutine(forceUnLoad(), "forceUnLoad");
}

engine::Task LoadingScene::forceUnLoad() {
    co_await engine::WaitForEndOfFrame();
    // A false result means the unload was refused, so the same request is made again after the
    // pause.
    while (!engine::Engine::Get().scenes().UnloadSceneAsync(SceneName))
        co_await engine::WaitForSeconds(UnloadRetrySeconds);
}

void JewelGameLoadingScene::Awake() {
    LoadingScene::Awake();
    popup_ = PopupManager::Instance()->Add<MascotLoadingPopup>();
}

void JewelGameLoadingScene::OnLoadCompleted() {
    LoadingScene::OnLoadCompleted();
    StartCoroutine(waitAnimation(), "waitAnimation");
}

engine::Task JewelGameLoadingScene::waitAnimation() {
    co_await engine::WaitForEndOfFrame();
}

void JewelGameLoadingScene::OnDisable() {
    LoadingScene::OnDisable();
    // The popup may be gone by now, hence the null test; one that is already closing is left to
    // finish by itself.
    if (MascotLoadingPopup* popup = popup_.get()) {
        if (!popup->isClosing()) popup->DestroyDialogWithoutTween();
    }
    popup_.reset();
}

namespace {
// Depth-first search that tests the starting object before its children and returns the first
// match, or null when no object has the name.
engine::SceneObject* FindByName(engine::SceneObject* from, const std::string& name) {
    if (from->name() == name) return from;
    for (engine::SceneObject* child : from->children())
        if (engine::SceneObject* found = FindByName(child, name)) return found;
    return nullptr;
}
}  // namespace

void LoadingSceneAnimation::Awake() {
    // The label lives in the loading scene's own tree.
    if (engine::SceneObject* o = FindByName(gameObject()->root(), PercentLabelName))
        m_label = o->GetComponent<engine::UILabel>();
    StartCoroutine(labelAnimation(), "labelAnimation");
}

engine::Task LoadingSceneAnimation::labelAnimation() {
    for (;;) {
        if (engine::UILabel* label = m_label.get()) label->setText("Loading" + std::string(countCycle, '.'));
        // The count runs 1, 2, 3 and back to 1, so the text always has at least one dot and the
        // cycle repeats every 0.6 s.
        if (++countCycle > 3) countCycle = 1;
        co_await engine::WaitForSeconds(CycleSeconds);
    }
}

}  // namespace hexfeast
