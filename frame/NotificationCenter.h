#pragma once
// The process-wide publish/subscribe bus. Observers register a callback under a name (names are
// compared in lower case), optionally for one delivery; a post calls the callbacks registered under
// its name at once, in registration order, inside the poster's call.
//
// Removal during a delivery marks the entry dead: the walk skips dead entries, still stops at the
// count taken when it started, and the list is compacted when the outermost delivery of that name
// ends. So no removed entry is called, nothing is read past the end, and the rest keep their order.
// A callback whose owner object has been destroyed is skipped and dropped.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/Notification.h"

namespace hexfeast {

struct RegisteredNotification {
    bool once = false;
    bool dead = false;
    notificationDelegate callback;
};

class NotificationCenter {
  public:
    static NotificationCenter& defaultCenter();

    void RegisterObserver(const std::string& notificationName, const notificationDelegate& callback);
    void RegisterObserverOnce(const std::string& notificationName, const notificationDelegate& callback);
    void RemoveObserver(const std::string& notificationName, const notificationDelegate& callback);
    void PostNotification(engine::Object* sender, const std::string& notificationName,
                          engine::TablePtr data = nullptr);

    // Live entries under a name (tests and diagnostics).
    size_t ObserverCount(const std::string& notificationName) const;
    bool HasTable() const { return notifications != nullptr; }
    // Drops every registration (between tests).
    void Clear();

    static std::string ToLower(const std::string& s);

  private:
    struct NameList {
        std::vector<RegisteredNotification> entries;
        int delivering = 0;
        bool needsCompaction = false;
    };
    void Register(const std::string& name, const notificationDelegate& callback, bool once);
    static void Compact(NameList& list);

    std::unique_ptr<std::map<std::string, NameList>> notifications;
};

// The debug logger: one routine that takes one value and does nothing; no behaviour hangs on its calls.
class DebugLog {
  public:
    template <typename T>
    static void Log(const T&) {}
};

}  // namespace hexfeast
