/*
 * Drops answers while the popup is closing; otherwise closes it, then posts the subclass's
 * notification with the chosen result.
 */
#include "profile/AnswerPopup.h"

#include "frame/NotificationCenter.h"

namespace hexfeast {

void AnswerPopup::Answer(bool result) {
    if (m_isClosing) return;
    Destroy();
    NotificationCenter::defaultCenter().PostNotification(this, AnswerNotification(),
                                                         engine::Table::Make({{"result", result}}));
}

}  // namespace hexfeast
