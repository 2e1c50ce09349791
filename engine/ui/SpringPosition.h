#pragma once
// Springs its object to a (local or world) position and disables itself when it arrives, then runs
// onFinished. Steps on unscaled time. Grids use it to move their cells smoothly.
#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"
#include "engine/ui/UIEventDelegate.h"

namespace engine {

class SpringPosition : public Copyable<SpringPosition> {
  public:
    Vec3 target;
    float strength = 10.f;
    bool worldSpace = false;
    UIEventDelegate::List onFinished;

    static SpringPosition* Begin(SceneObject* object, Vec3 position, float strength);
    void Advance(float dt);
    void Update() override;
};

}  // namespace engine
