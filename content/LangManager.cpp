/*
 * Loads the saved language-pack state on Awake and makes this manager the one that Instance finds.
 */
#include "content/LangManager.h"

#include "engine/core/Manager.h"

namespace hexfeast {

LangManager::LangManager()
    : BundleDownloader(
          {"langSave.dat", NOTIFICATION_LANG_DOWNLOAD_COMPLETE, NOTIFICATION_LANG_DOWNLOAD_FAIL}) {}

LangManager* LangManager::Instance() {
    return engine::Manager<LangManager>::Find();
}

void LangManager::Awake() {
    loadConfig();
    // A later manager does not replace one already known.
    if (!engine::Manager<LangManager>::Find()) engine::Manager<LangManager>::Remember(this);
}

void LangManager::OnDestroy() {
    engine::Manager<LangManager>::Forget(this);
}

}  // namespace hexfeast
