#pragma once
// Keeps only the newest interface camera object active: each one created switches off the one
// registered before it. Nothing keeps the object across scene loads.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hexfeast {

class UiStaticCamera : public engine::Component {
  public:
    static engine::Ref<engine::SceneObject> currentCameraObject;

    void Awake() override;
};

}  // namespace hexfeast
