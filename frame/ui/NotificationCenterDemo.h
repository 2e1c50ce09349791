#pragma once
// The bus workbench, a developer scene: one control panel and a few named observer objects on
// which the bus's operations are tried by hand, with a running log of what every object did and
// received. Drawn with the immediate-mode interface in four boxes: the objects, the actions, the
// selected action and the log. The buttons' work is in the public functions below, so tests (and
// headless runs, which draw nothing) call them directly.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "engine/geometry/Rect.h"
#include "frame/ui/NotificationCenterObject.h"

namespace hexfeast {

class NotificationCenterDemo : public engine::Component {
  public:
    enum class Actions {
        AddObserver = 0,
        AddObserverOnce = 1,
        PostNotification = 2,
        RemoveObserver = 3,
        Destroy = 4
    };

    bool addDebugLogs = false;  // also copy every log line to the engine's log
    std::vector<std::string> actionNames;
    int buffer = 4;  // pixels around and between the boxes
    int currentSelectedObject = 0;
    int objectNameCount = 0;
    int startingObjects = 3;
    Actions currentSelectedAction = Actions::AddObserver;
    std::vector<engine::Ref<NotificationCenterObject>> objects;
    engine::TablePtr notifData;  // the table composed for the next post
    // The text fields, the log, and the name chosen for removal.
    std::string newNotifName, addDataName, addDataValue, logString, currentSelectedNotif;
    bool added = false;  // a log line came since the log was last drawn

    // The registered panel (the first one created), or null.
    static NotificationCenterDemo* Instance();

    void AddLog(const std::string& text);
    // A new observer object named "Object" and the next number.
    void AddObject();
    void ClearData();

    // The selected object, or null when the selection is not a valid index.
    NotificationCenterObject* selectedObject() const;
    void SelectObject(int index);
    void SelectAction(Actions action) { currentSelectedAction = action; }

    // The third box's buttons, on the selected object. Those that act under a name (the typed
    // one, or the one chosen for removal) log "No Notification name specified." when it is empty.
    void Register();       // "Register": observe the typed name
    void RegisterOnce();   // "Register Once": observe it for one delivery
    void AddData();        // "Add": the typed data entry into the table being composed
    void Post();           // "Post Notification": post the typed name with the table
    void Remove();         // "Remove": stop observing the chosen name
    void DestroyObject();  // "Destroy": the selected object goes, the first is selected

    // The typed data value as a float (text like "1.5"), a whole number, a boolean or the text itself.
    static engine::Value ParseDataValue(const std::string& text);

    // The four boxes for a screen of this size: objects, actions, selected action, then the log.
    struct Layout {
        engine::Rect boxes[3];
        engine::Rect log;
    };
    static Layout LayoutFor(engine::Vec2 screen, int buffer);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool RequireName(const std::string& name);
    void OnGUI();
    void DrawObjectList();
    void DrawActionList();
    void DrawSelectedAction();
    void DrawLog();

    static engine::Ref<NotificationCenterDemo> m_n;
};

}  // namespace hexfeast
