/*
 * Drives one download from start to finish: Awake registers for the completion notification, Start
 * configures the manager and starts it, Update reports progress, and OnDownloadComplete ends the
 * reports and shows the mascot. The observer is in place before the download starts, so the
 * completion cannot be missed. RegisterScene builds the scene in which all this runs.
 */
#include "content/TestLoadBundle.h"

#include "content/DLCManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonWidget.h"
#include "engine/storage/Config.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

namespace {

// Shared by Awake and OnDestroy, so that the removal names the same target and method as the
// registration.
notificationDelegate CompleteObserver(TestLoadBundle* test) {
    return notificationDelegate(test, &TestLoadBundle::OnDownloadComplete);
}

}  // namespace

void TestLoadBundle::Awake() {
    NotificationCenter::defaultCenter().RegisterObserver(DLCManager::NOTIFICATION_DLC_DOWNLOAD_COMPLETE,
                                                         CompleteObserver(this));
}

void TestLoadBundle::OnDestroy() {
    NotificationCenter::defaultCenter().RemoveObserver(DLCManager::NOTIFICATION_DLC_DOWNLOAD_COMPLETE,
                                                       CompleteObserver(this));
}

void TestLoadBundle::Start() {
    DLCManager* manager = DLCManager::Instance();
    if (!manager) {
        engine::Log::Warning("TestLoadBundle: no content-pack manager in the scene");
        return;
    }
    // The pack host of the game server; the base address is written with or without its last "/".
    std::string base = engine::Config::Instance().GetString("server.baseUrl", "");
    // A base "host" and a base "host/" both give "host/AssetBundle/"; an empty base stays empty
    // and gives "AssetBundle/".
    if (!base.empty() && base.back() != '/') base += '/';
    manager->setServerPath(base + "AssetBundle/");
    // The server path and the pack list have to be set before startDownload uses them.
    manager->setNewVersion(1,
                           {std::string("dessert_mascot_3.parcel"), std::string("dessert_mascot_4.parcel")});
    manager->startDownload();
}

void TestLoadBundle::Update() {
    if (downloadDone) return;
    DLCManager* manager = DLCManager::Instance();
    if (!manager) return;
    // With one of two packs counted, the line reads "DLC...1/2".
    const std::string line = "DLC..." + std::to_string(manager->getCurrentDownloadCount()) + "/" +
                             std::to_string(manager->getTotalDownloadCount());
    engine::Log::Info(line);
    if (engine::UILabel* label = progressLabel.get()) label->setText(line);
}

void TestLoadBundle::OnDownloadComplete(const Notification&) {
    // Set before the label is emptied, so that Update stops and does not write the progress line
    // back.
    downloadDone = true;
    if (engine::UILabel* label = progressLabel.get()) label->setText("");
    auto mascot = DLCManager::LoadObjectFromBundle<engine::Prefab>("dessert_mascot_3", "mascot_3");
    // The copy becomes a child of this object. If the pack or the prefab cannot be loaded, or it
    // has no skeleton, the scaling and attaching below are skipped.
    engine::SceneObject* copy = mascot ? engine::Instantiate(mascot, gameObject()) : nullptr;
    // Drawn with the panel it stands on, at the size of a mascot card.
    if (auto* skeleton = copy ? copy->GetComponent<engine::SkeletonAnimation>() : nullptr) {
        copy->transform().setLocalScale({MascotScale, MascotScale, 1.f});
        engine::SkeletonWidget::Attach(skeleton);
    }
}

void TestLoadBundle::RegisterScene() {
    using PT = PopupTemplates;
    engine::Engine::Get().scenes().RegisterScene(kSceneName, [](engine::Scene& scene) {
        auto root = engine::SceneObject::Create("UI Root");
        auto* uiRoot = root->AddComponent<engine::UIRoot>();
        uiRoot->scalingStyle = engine::UIRoot::Scaling::Constrained;
        uiRoot->manualHeight = 1280;
        engine::SceneObject* screen = PT::AddChild(root.get(), "Screen");
        screen->AddComponent<engine::UIPanel>();
        PT::AddSprite(screen, "white", 720, 1280, 0, engine::Color::FromBytes(255, 214, 176));
        // The check's own object holds only what it shows.
        engine::SceneObject* check = PT::AddChild(screen, "TestLoadBundle");
        // The manager is added ahead of the check, whose Start looks it up and gives up without
        // one.
        check->AddComponent<DLCManager>();
        auto* test = check->AddComponent<TestLoadBundle>();
        test->progressLabel = PT::AddLabel(PT::AddChild(screen, "Progress", 0.f, -360.f), "Label", "", 36,
                                           600, 60, 1, PT::kInk);
        // Ownership of the whole tree passes to the scene here, so the root is handed over last,
        // once everything hangs below it.
        scene.AddRoot(std::move(root));
    });
}

}  // namespace hexfeast
