#pragma once
// The panel demo's catcher: its child "Collider" is shown exactly while at least one other child
// of this object is switched on (by its own setting), so that touches behind an open panel are held.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace hexfeast {

class Demo_PanelCollider : public engine::Copyable<Demo_PanelCollider> {
  public:
    engine::Ref<engine::SceneObject> m_collider;

    void Awake() override;
    void Update() override;
};

}  // namespace hexfeast
