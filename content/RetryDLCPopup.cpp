/*
 * Posts the retry notification before the base class handles the click; clicks while closing are
 * ignored.
 */
#include "content/RetryDLCPopup.h"

#include "frame/NotificationCenter.h"

namespace hexfeast {

void RetryDLCPopup::OnClickButtonYes() {
    if (m_isClosing) return;
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_RETRY_DLC_POPUP);
    YesNoPopup::OnClickButtonYes();
}

}  // namespace hexfeast
