#include "content/TestLoadBundle.h"

#include "content/DLCManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Config.h"
#include "frame/NotificationCenter.h"

namespace hexfeast {

namespace {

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
    if (!base.empty() && base.back() != '/') base += '/';
    manager->setServerPath(base + "AssetBundle/");
    manager->setNewVersion(1,
                           {std::string("dessert_mascot_3.parcel"), std::string("dessert_mascot_4.parcel")});
    manager->startDownload();
}

void TestLoadBundle::Update() {
    if (downloadDone) return;
    if (DLCManager* manager = DLCManager::Instance())
        engine::Log::Info("DLC...", manager->getCurrentDownloadCount(), "/",
                          manager->getTotalDownloadCount());
}

void TestLoadBundle::OnDownloadComplete(const Notification&) {
    downloadDone = true;
    if (auto mascot = DLCManager::LoadObjectFromBundle<engine::Prefab>("dessert_mascot_3", "mascot_3"))
        engine::Instantiate(mascot, gameObject());
}

void TestLoadBundle::RegisterScene() {
    engine::Engine::Get().scenes().RegisterScene(kSceneName, [](engine::Scene& scene) {
        auto root = engine::SceneObject::Create("TestLoadBundle");
        root->AddComponent<DLCManager>();
        root->AddComponent<TestLoadBundle>();
        scene.AddRoot(std::move(root));
    });
}

}  // namespace hexfeast
