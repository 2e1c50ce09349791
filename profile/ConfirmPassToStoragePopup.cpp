/*
 * Button and background taps both end in Confirm, which closes the notice, stores the shown flag
 * and then posts the notification.
 */
#include "profile/ConfirmPassToStoragePopup.h"

#include "frame/NotificationCenter.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

void ConfirmPassToStoragePopup::OnClickButton() {
    Confirm();
}

void ConfirmPassToStoragePopup::OnClickBg() {
    if (m_closeOnBgClick) Confirm();
}

void ConfirmPassToStoragePopup::Confirm() {
    // Without this check a second tap during closing would post again.
    if (m_isClosing) return;
    Destroy();
    if (ProfileManager* profile = ProfileManager::instance())
        profile->setBool(ProfileKey::StorageNoticeShown, true, true);
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_CONFIRM_PASS_TO_STORAGE_POPUP);
}

}  // namespace hexfeast
