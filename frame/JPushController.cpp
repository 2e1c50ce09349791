/*
 * Connects the notification centre to the push service through one object that outlives scene
 * changes. Awake decides whether this copy stays; only then does it register its observers and set
 * observing_, which Start, OnDestroy and OnApplicationQuit check before acting. Tags reach the
 * service by two routes, as text carried by a settings notification or as a string built from the
 * player profile reply, and both end in setTag.
 */
#include "frame/JPushController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Services.h"
#include "frame/NotificationCenter.h"
#include "frame/SettingController.h"
#include "net/NetworkManager.h"
#include "net/retPlayerProfile.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

void JPushController::Awake() {
    for (JPushController* other : engine::FindObjectsOfType<JPushController>(true))
        if (other != this) {
            // Giving way happens before anything is registered, so observing_ stays false and this
            // copy leaves the push service alone.
            engine::Destroy(gameObject());
            return;
        }
    engine::DontDestroyOnLoad(gameObject());
    auto& center = NotificationCenter::defaultCenter();
    center.RegisterObserverOnce(retPlayerProfileRequest::getNotificationName(),
                                notificationDelegate(this, &JPushController::OnRetPlayerProfileResponse));
    center.RegisterObserver(SettingController::JPUSH_SET_TAG_NOTIFICATION,
                            notificationDelegate(this, &JPushController::SetTagByNotification));
    observing_ = true;
}

void JPushController::OnDestroy() {
    if (!observing_) return;
    auto& center = NotificationCenter::defaultCenter();
    // The delegates are built from the same object and methods as in Awake, to name the same
    // registrations.
    center.RemoveObserver(retPlayerProfileRequest::getNotificationName(),
                          notificationDelegate(this, &JPushController::OnRetPlayerProfileResponse));
    center.RemoveObserver(SettingController::JPUSH_SET_TAG_NOTIFICATION,
                          notificationDelegate(this, &JPushController::SetTagByNotification));
}

void JPushController::Start() {
    if (!observing_) return;
    engine::PushService& push = engine::Services::Push();
    push.SetDebugMode(false);
    push.Init(gameObject()->name(), "");
}

void JPushController::OnApplicationQuit() {
    // Only the glue that lives for the run speaks for it; a copy that gave way has not started.
    if (observing_) engine::Services::Push().ApplicationQuit();
}

void JPushController::setTag(const std::string& tags) {
    engine::Services::Push().SetTags(tags);
}

void JPushController::SetTagByNotification(const Notification& n) {
    const engine::Value* tags = n.data ? n.data->Find("tags") : nullptr;
    // Missing data, a missing entry or a value that is not a string leaves the current tags
    // unchanged.
    if (auto text = tags ? tags->TryAs<std::string>() : std::nullopt) setTag(*text);
}

void JPushController::OnRetPlayerProfileResponse(const Notification& n) {
    const ProfileManager* profile = ProfileManager::instance();
    // The local profile decides first: without one, or with its notification setting off, the
    // reply sets no tags.
    if (!profile || !profile->getNotification()) return;
    auto reply = NetworkManager::ReplyAs<retPlayerProfileResponse>(n);
    if (!reply || reply->hasException() || !reply->playerEntity) return;
    // Player id 42 gives the tags "42,zh_Hant,production".
    setTag(std::to_string(reply->playerEntity->playerId) + ",zh_Hant,production");
}

std::string JPushController::getRegistrationId() const {
    return engine::Services::Push().RegistrationId();
}

}  // namespace hexfeast
