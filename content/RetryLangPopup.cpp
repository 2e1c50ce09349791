/*
 * Yes announces the retry first and then runs the base handling, unless the popup is closing.
 */
#include "content/RetryLangPopup.h"

#include "frame/NotificationCenter.h"

namespace hexfeast {

void RetryLangPopup::OnClickButtonYes() {
    if (m_isClosing) return;
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_RETRY_LANG_POPUP);
    YesNoPopup::OnClickButtonYes();
}

}  // namespace hexfeast
