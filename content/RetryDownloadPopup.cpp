/*
 * Posts the subclass's notification before the base class handles Yes; clicks while closing post
 * nothing.
 */
#include "content/RetryDownloadPopup.h"

#include "frame/NotificationCenter.h"

namespace hexfeast {

void RetryDownloadPopup::OnClickButtonYes() {
    if (m_isClosing) return;
    NotificationCenter::defaultCenter().PostNotification(this, RetryNotification());
    YesNoPopup::OnClickButtonYes();
}

}  // namespace hexfeast
