#pragma once
// Shared start of the components that place an object against the screen's edges: the placement
// runs when the component starts, or at the end of that frame while the shared utilities have not
// measured the screen yet (height 0). It runs once per start and is not checked again.
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace hexfeast {

class ScreenEdgePlacement : public engine::Component {
  public:
    virtual void ApplyPosition() = 0;
    void Start() override;

  private:
    engine::Task WaitForEndOfFrame();
};

}  // namespace hexfeast
