/*
 * Keeps one process-wide copy of the announced events and filters it against the current UTC time
 * on each request, so nothing expires in storage.
 */
#include "profile/EventHolder.h"

#include "net/ServerDate.h"

namespace hexfeast {

EventHolder& EventHolder::Instance() {
    static EventHolder holder;
    return holder;
}

std::vector<EventEntity> EventHolder::GetActiveEvents() const {
    std::vector<EventEntity> active;
    if (!events_) return active;
    const DateTime now = ServerDate::UtcNow();
    for (const EventEntity& event : *events_)
        if (event.startDate < now && now < event.endDate) active.push_back(event);
    return active;
}

}  // namespace hexfeast
