#pragma once
// Drags the content of a clipping panel: sits on the panel's object, moves that object and the
// clip offset the other way, so the content slides under a fixed visible region. Touches reach it
// through its own collider or through UIDragScrollView on the content's colliders.
//
// Events: drag started (first movement of a press), drag finished (finger lifted, after the view
// recentred or sprang back into bounds), momentum move (each frame of gliding) and stopped moving.
// Every drag ends with exactly one stopped moving: once gliding and springing are over, or at once
// when a new press stops the movement first.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Vector.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIPanel;
class UICenterOnChild;

class UIScrollView : public Copyable<UIScrollView>, public UIEventReceiver {
  public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    // No dragging while the content fits inside the view.
    bool disableDragIfFits = false;
    // Share of the release speed that carries on gliding.
    float momentumAmount = 1.f;
    // How fast gliding slows down, per second.
    float dampenStrength = 6.f;

    Event<> onDragStarted;
    Event<> onDragFinished;
    Event<> onMomentumMove;
    Event<> onStoppedMoving;

    // Recentres the content when a drag ends (set by the centre-on-child component).
    Ref<UICenterOnChild> centerOnChild;

    UIPanel* panel() const;
    // Content bounds and visible region, in the panel's local space.
    Rect bounds() const;
    Rect viewRect() const;
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;

    bool isDragging() const { return dragging_; }
    bool isPressed() const { return pressed_; }
    // Gliding speed, units per second.
    Vec2 currentMomentum() const { return velocity_; }
    void setCurrentMomentum(Vec2 v) { velocity_ = v; }
    // Movement of the finger during the drag being finished (valid while drag finished runs and
    // while the centre-on-child recentres at release), in interface units.
    Vec2 dragTotal() const { return dragTotal_; }
    bool releasing() const { return releasing_; }

    // Moves the content (and the clip offset the other way) by a local offset.
    void MoveRelative(Vec3 offset);
    // Brings the content back inside the view; true when it had to move.
    bool RestrictWithinBounds(bool instant);
    // The offset that would bring the content inside the view (zero when it is inside).
    Vec2 ConstrainOffset() const;
    // Puts the content at its start: left edge (horizontal) and top edge (vertical) on the view's.
    void ResetPosition();
    void DisableSpring();

    // Fed by the touch events (own collider or UIDragScrollView).
    void Press(bool pressed);
    void Drag(Vec2 delta);

    void OnPress(bool pressed) override { Press(pressed); }
    void OnDrag(Vec2 delta) override { Drag(delta); }
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Vec2 AxisFilter(Vec2 v) const;
    bool springing() const;
    void StopMoving();

    bool pressed_ = false;
    bool dragging_ = false;
    bool releasing_ = false;
    bool settling_ = false;  // a drag ended; stopped moving is still to come
    Vec2 velocity_;
    Vec2 frameDelta_;
    Vec2 dragTotal_;
};

}  // namespace engine
