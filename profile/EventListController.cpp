/*
 * Ties a check box to the profile's last-read event date: Start shows the stored state, and a
 * later change writes the local time for a tick or the minimum date for a cleared box.
 */
#include "profile/EventListController.h"

#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

void EventListController::Start() {
    if (!checkBox) return;
    checkBox->onChange.push_back(engine::UIEventDelegate(this, &EventListController::OnCheckBoxChanged));
    ProfileManager* profile = ProfileManager::instance();
    if (!profile) return;
    // Should setValue fire the handler registered above, this flag keeps that call from storing a
    // date.
    initialising_ = true;
    if (profile->getLastReadEventDT() == engine::DateTime::MinValue()) {
        checkBox->setValue(false);
    } else {
        checkBox->setValue(true);
        profile->setLastReadEventDT(engine::Clock::LocalNow(), true);
    }
    lastValue = checkBox->value();
    initialising_ = false;
}

void EventListController::OnCheckBoxChanged() {
    if (!checkBox) return;
    lastValue = checkBox->value();
    ProfileManager* profile = ProfileManager::instance();
    if (initialising_ || !profile) return;
    profile->setLastReadEventDT(lastValue ? engine::Clock::LocalNow() : engine::DateTime::MinValue(), true);
}

}  // namespace hexfeast
