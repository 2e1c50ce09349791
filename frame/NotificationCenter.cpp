/*
 * Keeps one list of callbacks per lower-cased name and calls them straight from PostNotification.
 * The first registration creates the table, and the other methods treat a missing table as having
 * no observers. Removal, one-time delivery and a lost owner only mark an entry dead; Compact
 * erases such entries when no delivery of that name is running.
 */
#include "frame/NotificationCenter.h"

#include <algorithm>
#include <cctype>

namespace hexfeast {

NotificationCenter& NotificationCenter::defaultCenter() {
    // Allocated once and never deleted, so components destroyed late in the program's exit can
    // still remove their observers.
    static NotificationCenter* center = new NotificationCenter();
    return *center;
}

std::string NotificationCenter::ToLower(const std::string& s) {
    std::string out = s;
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void NotificationCenter::Register(const std::string& name, const notificationDelegate& callback, bool once) {
    if (!notifications) notifications = std::make_unique<std::map<std::string, NameList>>();
    (*notifications)[ToLower(name)].entries.push_back({once, false, callback});
}

void NotificationCenter::RegisterObserver(const std::string& notificationName,
                                          const notificationDelegate& callback) {
    Register(notificationName, callback, false);
}

void NotificationCenter::RegisterObserverOnce(const std::string& notificationName,
                                              const notificationDelegate& callback) {
    Register(notificationName, callback, true);
}

void NotificationCenter::RemoveObserver(const std::string& notificationName,
                                        const notificationDelegate& callback) {
    if (callback.empty() || notificationName.empty() || !notifications) return;
    auto it = notifications->find(ToLower(notificationName));
    if (it == notifications->end()) return;
    NameList& list = it->second;
    // Marks every live match, so a callback registered twice under this name is gone after one
    // call.
    for (auto& e : list.entries)
        if (!e.dead && e.callback == callback) {
            e.dead = true;
            list.needsCompaction = true;
        }
    if (list.delivering == 0) Compact(list);
}

void NotificationCenter::Compact(NameList& list) {
    if (!list.needsCompaction) return;
    std::erase_if(list.entries, [](const RegisteredNotification& e) { return e.dead; });
    list.needsCompaction = false;
}

void NotificationCenter::PostNotification(engine::Object* sender, const std::string& notificationName,
                                          engine::TablePtr data) {
    if (!notifications || notificationName.empty()) return;
    const std::string name = ToLower(notificationName);
    auto it = notifications->find(name);
    if (it == notifications->end()) return;
    // The map never erases names, so the list stays where it is during nested posts.
    NameList& list = it->second;
    // Observers added by a callback wait for the next post: with 3 entries at the start, one
    // appended during the walk sits at index 3 and is not reached.
    const size_t bound = list.entries.size();
    ++list.delivering;
    for (size_t i = 0; i < bound && i < list.entries.size(); ++i) {
        RegisteredNotification& entry = list.entries[i];
        if (entry.dead) continue;
        if (!entry.callback.IsOwnerAlive()) {
            entry.dead = true;
            list.needsCompaction = true;
            continue;
        }
        // The copy is needed because a callback may register under the same name, which can move
        // the vector's entries and leave `entry` dangling. A one-time entry is marked dead before
        // its call, so a nested post of the name cannot deliver it twice.
        notificationDelegate callback = entry.callback;
        if (entry.once) {
            entry.dead = true;
            list.needsCompaction = true;
        }
        Notification record(sender, name, data);
        callback(record);
    }
    if (--list.delivering == 0) Compact(list);
}

size_t NotificationCenter::ObserverCount(const std::string& notificationName) const {
    if (!notifications) return 0;
    auto it = notifications->find(ToLower(notificationName));
    if (it == notifications->end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.entries.begin(), it->second.entries.end(),
                                             [](const RegisteredNotification& e) { return !e.dead; }));
}

// Not for use inside a callback, since PostNotification still works on its list after the callback
// returns.
void NotificationCenter::Clear() {
    notifications.reset();
}

}  // namespace hexfeast
