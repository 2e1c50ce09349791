#pragma once
// One table of notification names and handlers drives both registering and removing a component's
// observers, so the pairs cannot drift apart.
#include <utility>

#include "frame/NotificationCenter.h"

namespace hexfeast {

// Registers with the default center, or removes when `add` is false, one observer per row.
// Names may be literals or texts made at run time (a reply's notification name); the table may be an
// array or an initializer list of (name, handler) pairs.
template <typename T, typename Table>
void ObserveTable(T* owner, const Table& table, bool add) {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    for (const auto& [name, handler] : table) {
        if (add)
            center.RegisterObserver(name, notificationDelegate(owner, handler));
        else
            center.RemoveObserver(name, notificationDelegate(owner, handler));
    }
}

}  // namespace hexfeast
