/*
 * Turns the touch list into press, drag and release calls, once per frame. A finger is adopted
 * from the front of the list and followed by its id until it lifts, is cancelled or drops out, and
 * its phase picks the call. Jewels are found by a tiny ray cast in the board's world space.
 */
#include "game/DragManager.h"

#include "engine/physics/Physics2D.h"
#include "engine/ui/Input.h"
#include "game/BoardCamera.h"
#include "game/JewelController.h"
#include "game/JewelObject.h"

namespace hexfeast {

void DragManager::Awake() {
    engine::Input::EnsureInstalled();
    m_jewelLayerMask = engine::Layers::GetMask({kJewelLayer});
    m_isTracking = false;
}

void DragManager::Update() {
    processTouchInput();
}

engine::SceneObject* DragManager::HitTestJewel() const {
    const auto& touches = engine::Input::touches();
    if (touches.empty() || !m_boardCamera) return nullptr;
    // Always the touch at index 0, whichever finger is tracked.
    const engine::Vec2 screen = touches[0].position;
    const engine::Vec3 world = m_boardCamera->ScreenToWorldPoint({screen.x, screen.y, 10.f});
    // The ray is only 0.01 long, so it works as a point test under the finger.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(world.xy(), {0.f, -1.f}, 0.01f, m_jewelLayerMask);
    if (hit && hit.collider->gameObject()->CompareTag(kJewelTag)) return hit.collider->gameObject();
    return nullptr;
}

void DragManager::processTouchInput() {
    JewelController* engineRef = m_jewelController.get();
    const auto& touches = engine::Input::touches();
    const engine::Touch* touch = nullptr;
    if (m_isTracking) {
        for (const auto& t : touches)
            if (t.fingerId == m_fingerId) {
                touch = &t;
                break;
            }
        // An empty list ends nothing: tracking and dragging stay set until a later frame brings
        // touches.
        if (touches.empty()) return;
        if (!touch) {
            // The tracked finger is gone from a list that still holds others: its swipe ends.
            m_isDragging = false;
            if (engineRef) engineRef->OnPlayerSwipeEnd();
            m_isTracking = false;
            return;
        }
    } else {
        if (touches.empty()) return;
        touch = &touches[0];
        m_isTracking = true;
        m_fingerId = touch->fingerId;
    }
    switch (touch->phase) {
        case engine::TouchPhase::Began: {
            engine::SceneObject* hit = HitTestJewel();
            m_firstTouchHit = hit != nullptr;
            // Dragging starts even when the press missed, so a finger that slides onto a jewel
            // from outside still reports it.
            m_isDragging = true;
            if (hit && engineRef) engineRef->OnJewelIsFirstTouch(hit->GetComponent<JewelObject>());
            break;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            m_isDragging = false;
            if (engineRef) engineRef->OnPlayerSwipeEnd();
            m_isTracking = false;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // A finger adopted after its Began phase, say one still down when another lifted, has
            // no drag flag and reports nothing.
            if (m_isDragging)
                if (engine::SceneObject* hit = HitTestJewel(); hit && engineRef)
                    engineRef->OnJewelIsDragTouch(hit->GetComponent<JewelObject>());
            break;
    }
}

}  // namespace hexfeast
