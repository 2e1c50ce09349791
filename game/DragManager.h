#pragma once
// Reads the touch screen for the board. Each frame it follows one finger, finds the jewel under the
// first touch of the list, and turns the finger's life into three calls on the round engine: a
// first touch on a jewel, a drag over a jewel, and the end of the swipe. The engine decides what
// the calls mean.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

namespace hexfeast {

class BoardCamera;
class JewelController;

class DragManager : public engine::Component {
  public:
    static constexpr const char* kJewelLayer = "Jewels";
    static constexpr const char* kJewelTag = "Jewels";

    engine::Ref<BoardCamera> m_boardCamera;          // set in the scene
    engine::Ref<JewelController> m_jewelController;  // set in the scene

    void Awake() override;
    void Update() override;

    void processTouchInput();
    // The jewel object under the touch at index 0 of the list, or null.
    engine::SceneObject* HitTestJewel() const;

    bool isDragging() const { return m_isDragging; }
    bool isTracking() const { return m_isTracking; }
    int fingerId() const { return m_fingerId; }

  private:
    bool m_isDragging = false;
    bool m_firstTouchHit = false;
    int m_fingerId = 0;
    bool m_isTracking = false;
    uint32_t m_jewelLayerMask = engine::Layers::Everything;
};

}  // namespace hexfeast
