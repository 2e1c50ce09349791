#pragma once
// Springs a scroll view's panel to a local position, moving the clip offset the other way so the
// visible region stays where it is. It disables itself when it arrives (within half a unit) and
// runs onFinished. Steps on unscaled time, so it also works while the game is paused.
#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"
#include "engine/ui/UIEventDelegate.h"

namespace engine {

class SpringPanel : public Copyable<SpringPanel> {
  public:
    Vec3 target;
    float strength = 10.f;
    UIEventDelegate::List onFinished;

    // The spring that is finishing while onFinished runs.
    static SpringPanel* current;

    // Starts (or retargets) the spring on the object, adding the component when needed.
    static SpringPanel* Begin(SceneObject* object, Vec3 position, float strength);
    // Moves one step of dt seconds; the frame's Update does this.
    void Advance(float dt);

    void Update() override;
};

}  // namespace engine
