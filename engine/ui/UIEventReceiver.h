#pragma once
// What a component implements to receive the interface's touch events. The input router calls
// them on every enabled component of the object whose collider took the touch.
#include "engine/geometry/Vector.h"

namespace engine {

class UIEventReceiver {
  public:
    virtual ~UIEventReceiver() = default;
    virtual void OnPress(bool /*pressed*/) {}
    // The touch lifted over the object it went down on, without having become a drag.
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    // Movement in interface units (y up). The first call carries the movement since the press.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
};

}  // namespace engine
