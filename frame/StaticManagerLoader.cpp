#include "frame/StaticManagerLoader.h"

#include "content/LocalizationSetter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "frame/SoundController.h"
#include "game/JewelGameLoader.h"
#include "net/NetworkController.h"
#include "profile/ProfileManager.h"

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
    // INTERIM: the social-network manager and the social session controller join here.
    added |= AddWhenMissing<LocalizationSetter>(holder);
    if (added) engine::DontDestroyOnLoad(holder);
}

}  // namespace hexfeast
