#pragma once
// Lets the player drag a dialog's board: the object follows the finger while the component is
// enabled. The interface toolkit has no drag component of its own.
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace hexfeast {

class BoardDrag : public engine::Copyable<BoardDrag>, public engine::UIEventReceiver {
  public:
    void OnDrag(engine::Vec2 delta) override;
};

}  // namespace hexfeast
