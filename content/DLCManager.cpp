/*
 * Loads the saved download state on Awake and makes this manager the one that Instance finds.
 */
#include "content/DLCManager.h"

#include "engine/core/Manager.h"

namespace hexfeast {

DLCManager::DLCManager()
    : BundleDownloader({"dlcSave.dat", NOTIFICATION_DLC_DOWNLOAD_COMPLETE, NOTIFICATION_DLC_DOWNLOAD_FAIL}) {}

DLCManager* DLCManager::Instance() {
    return engine::Manager<DLCManager>::Find();
}

void DLCManager::Awake() {
    loadConfig();
    // A manager that is already known keeps its place.
    if (!engine::Manager<DLCManager>::Find()) engine::Manager<DLCManager>::Remember(this);
}

void DLCManager::OnDestroy() {
    engine::Manager<DLCManager>::Forget(this);
}

}  // namespace hexfeast
