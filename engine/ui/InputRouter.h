#pragma once
// Turns touches into interface events on the topmost collider under the finger. Colliders are
// ordered as they are drawn: by their panel (sorting layer, sorting order, depth), then by widget
// depth; the last drawn is on top. A collider over another swallows the touch, whatever is below.
//
// Per touch: press (OnPress(true)) on the collider it went down on; once it has moved farther than
// dragThreshold pixels from where it went down it becomes a drag (OnDragStart, then OnDrag per
// movement) on that same object; when it lifts: OnDragEnd when it was a drag, OnPress(false), and
// OnClick when it was no drag and it lifted over the object it went down on. A cancelled touch
// (focus lost) gets OnDragEnd and OnPress(false) and never a click.
#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/Vector.h"

namespace engine {

class UIEventReceiver;

struct UITouch {
    int fingerId = 0;
    Vec2 position;       // screen pixels
    Vec2 startPosition;  // where it went down
    Vec2 delta;          // last movement, screen pixels
    Vec2 totalDelta;     // from where it went down, screen pixels
    Ref<SceneObject> pressed;
    bool dragStarted = false;
};

class InputRouter {
  public:
    // Logical pixels a touch must move before it counts as a drag rather than a tap.
    static float dragThreshold;

    // The object of the topmost enabled collider under the screen point, or null.
    static SceneObject* Raycast(Vec2 screenPoint);
    // The touch whose event is being delivered (null outside event delivery).
    static const UITouch* currentTouch();
    // The touch of a finger that is down, or null.
    static const UITouch* FindTouch(int fingerId);
    // The last touch that lifted or was cancelled.
    static const std::optional<UITouch>& lastTouch();
    // Whether any finger is down on the object.
    static bool IsPressed(const SceneObject* object);

    // Calls the receivers on the object's enabled components.
    static void Send(SceneObject* target, const std::function<void(UIEventReceiver&)>& call);

    // Fed by Input while it reads its queue.
    static void PointerDown(int finger, Vec2 position);
    static void PointerMove(int finger, Vec2 position);
    static void PointerUp(int finger, Vec2 position);
    static void PointerCancel(int finger);
    static void Clear();
};

}  // namespace engine
