#pragma once
// Fits the game camera to wide screens once, when the scene starts: screens as wide as 2:3 or
// wider get a closer view and the listed objects a smaller scale; narrower ones keep the scene's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hexfeast {

class BoardCamera;

class MainCamera : public engine::Component {
  public:
    static constexpr float kFitAspect = 2.f / 3.f;
    static constexpr float kFitScale = 0.752f;
    // The fitted view's half height, in the scene's camera units: 0.8451 of the view the scene
    // is laid out for (its own orthographic size).
    static constexpr float kFitSize = 0.8451f;

    engine::Ref<BoardCamera> m_camera;
    std::vector<engine::Ref<engine::SceneObject>> m_scaledObjects;
    // The scene's camera unit: world units per unit of kFitSize.
    float m_sceneUnit = 1.f;

    // Fits for a screen of the given aspect (width / height).
    void Fit(float aspect);
    void Awake() override;
};

}  // namespace hexfeast
