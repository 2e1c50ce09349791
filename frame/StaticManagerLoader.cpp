#include "frame/StaticManagerLoader.h"

#include "content/LocalizationSetter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "frame/SoundController.h"
#include "game/JewelGameLoader.h"
#include "net/NetworkController.h"
#include "profile/ProfileManager.h"
#include "shop/AdsController.h"
#include "shop/AnalyticsRecorder.h"
#include "social/FacebookController.h"
#include "social/FacebookManager.h"

namespace hexfeast {
namespace {

template <typename T>
bool AddWhenMissing(engine::SceneObject* holder) {
    if (engine::FindObjectOfType<T>(true)) return false;
    holder->AddComponent<T>();
    return true;
}

}  // namespace

void StaticManagerLoader::Awake() {
    engine::SceneObject* holder = gameObject();
    // In this order: each may use the ones before it when it is created.
    bool added = false;
    added |= AddWhenMissing<ProfileManager>(holder);
    added |= AddWhenMissing<SoundController>(holder);
    added |= AddWhenMissing<NetworkController>(holder);
    added |= AddWhenMissing<JewelGameLoader>(holder);
    added |= AddWhenMissing<AdsController>(holder);
    added |= AddWhenMissing<FacebookManager>(holder);
    added |= AddWhenMissing<FacebookController>(holder);
    added |= AddWhenMissing<LocalizationSetter>(holder);
    // Made on first use as well, but here from the start, so the first login is recorded.
    added |= AddWhenMissing<AnalyticsRecorder>(holder);
    if (added) engine::DontDestroyOnLoad(holder);
}

}  // namespace hexfeast
