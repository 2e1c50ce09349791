#pragma once
// A named observer on which the bus workbench tries the bus's four operations by hand. Every
// operation and every delivery is written to the workbench's log.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "frame/Notification.h"

namespace hexfeast {

class NotificationCenterObject : public engine::Component {
  public:
    // Notification name -> true when it was registered for one delivery only.
    std::map<std::string, bool> waitingForNotifications;

    void AddObserver(const std::string& name);
    void AddObserverOnce(const std::string& name);
    void PostNotification(const std::string& name, engine::TablePtr data);
    void RemoveObserver(const std::string& name);
    void NotificationListener(const Notification& notification);

    // How the log shows a data entry: "True"/"False", whole numbers, floats in their shortest
    // form, text as it is; and its type as "bool", "int", "float" or "string".
    static std::string ValueText(const engine::Value& value);
    static std::string TypeText(const engine::Value& value);

    // Removes the listener under every name it observes (the table is kept).
    void OnDisable() override;

  private:
    void Log(const std::string& line) const;
    notificationDelegate Listener() { return {this, &NotificationCenterObject::NotificationListener}; }
};

}  // namespace hexfeast
