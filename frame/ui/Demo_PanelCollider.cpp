/*
 * Looks up and hides the collider once, then sets it anew each frame from the other children.
 */
#include "frame/ui/Demo_PanelCollider.h"

namespace hexfeast {

void Demo_PanelCollider::Awake() {
    m_collider = gameObject()->Find("Collider");
    if (engine::SceneObject* collider = m_collider.get()) collider->SetActive(false);
}

void Demo_PanelCollider::Update() {
    engine::SceneObject* collider = m_collider.get();
    if (!collider) return;
    bool anyOpen = false;
    // Counting the collider itself would keep it shown for good once it was on.
    for (engine::SceneObject* child : gameObject()->children())
        if (child != collider && child->activeSelf()) anyOpen = true;
    collider->SetActive(anyOpen);
}

}  // namespace hexfeast
