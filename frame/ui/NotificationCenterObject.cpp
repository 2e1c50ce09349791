/*
 * Registers, posts and removes on the bus for one scene object, and logs each of these steps to
 * the registered workbench. The bus is always given the same pair of object and listener method,
 * while waitingForNotifications keeps this side's record of names and one-delivery flags. A
 * delivery comes back through NotificationListener, which logs the sender and the data entries,
 * then drops the record of a one-delivery name.
 */
#include "frame/ui/NotificationCenterObject.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/NotificationCenterDemo.h"

namespace hexfeast {

namespace {
// A component goes by the name of the scene object it sits on, or by its own name when it has
// none; a null sender reads "nobody".
std::string NameOf(const engine::Object* object) {
    if (!object) return "nobody";
    if (const auto* component = dynamic_cast<const engine::Component*>(object))
        return component->gameObject() ? component->gameObject()->name() : object->name();
    return object->name();
}
}  // namespace

// Without a registered workbench the line is dropped.
void NotificationCenterObject::Log(const std::string& line) const {
    if (NotificationCenterDemo* demo = NotificationCenterDemo::Instance()) demo->AddLog(line);
}

void NotificationCenterObject::AddObserver(const std::string& name) {
    NotificationCenter::defaultCenter().RegisterObserver(name, Listener());
    Log(gameObject()->name() + " is now observing " + name);
    // One entry per name: registering a name again overwrites its flag.
    waitingForNotifications[name] = false;
}

void NotificationCenterObject::AddObserverOnce(const std::string& name) {
    NotificationCenter::defaultCenter().RegisterObserverOnce(name, Listener());
    Log(gameObject()->name() + " is now observing(once) " + name);
    waitingForNotifications[name] = true;
}

void NotificationCenterObject::PostNotification(const std::string& name, engine::TablePtr data) {
    // Logged before the bus is called, so that any delivery made within that call appears below
    // this line.
    Log(gameObject()->name() + " Posted " + name);
    NotificationCenter::defaultCenter().PostNotification(this, name, std::move(data));
}

void NotificationCenterObject::RemoveObserver(const std::string& name) {
    waitingForNotifications.erase(name);
    NotificationCenter::defaultCenter().RemoveObserver(name, Listener());
    Log(gameObject()->name() + " is no longer observing " + name);
}

void NotificationCenterObject::NotificationListener(const Notification& notification) {
    Log(gameObject()->name() + " received Notification " + notification.name + " from " +
        NameOf(notification.sender.get()));
    // A post may carry no table; then the entries are skipped, but the one-delivery check below
    // still runs.
    if (notification.data)
        for (const auto& [key, value] : notification.data->entries())
            Log("-Received " + key + "(" + TypeText(value) + ") = " + ValueText(value));
    // The bus hands over the lower-cased name; the table keeps the name as it was typed.
    for (auto it = waitingForNotifications.begin(); it != waitingForNotifications.end(); ++it) {
        if (NotificationCenter::ToLower(it->first) != notification.name || !it->second) continue;
        // The erase invalidates the iterator, so the loop must end here. Example: "Score" recorded
        // with true and delivered as "score" matches and goes; recorded with false it would stay.
        waitingForNotifications.erase(it);
        Log("--We were only observing once, so listener is now removed.");
        break;
    }
}

void NotificationCenterObject::OnDisable() {
    // Calls the bus directly: this class's RemoveObserver would erase the entry the loop stands
    // on, and would log.
    for (const auto& entry : waitingForNotifications)
        NotificationCenter::defaultCenter().RemoveObserver(entry.first, Listener());
}

std::string NotificationCenterObject::TypeText(const engine::Value& value) {
    const auto& v = value.storage();
    if (std::holds_alternative<bool>(v)) return "bool";
    if (std::holds_alternative<int32_t>(v)) return "int";
    if (std::holds_alternative<double>(v)) return "float";
    if (std::holds_alternative<std::string>(v)) return "string";
    return value.TypeName();
}

std::string NotificationCenterObject::ValueText(const engine::Value& value) {
    const auto& v = value.storage();
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (const int32_t* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&v)) {
        char text[32];
        // Narrowing to float first keeps the text short: 1.1f widened to double is
        // 1.10000002384..., but prints as "1.1" again. to_chars writes no terminator, hence the
        // end pointer.
        auto end = std::to_chars(text, text + sizeof(text), static_cast<float>(*d)).ptr;
        return std::string(text, end);
    }
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    // Other kinds show their type name here as well as in TypeText.
    return value.TypeName();
}

}  // namespace hexfeast
