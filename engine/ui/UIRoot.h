#pragma once
// The top of an interface tree. It fixes how many interface units the screen is high (the active
// height) and maps interface positions to logical screen pixels and back. Interface space has its
// origin at the centre of the screen and y up; screen space has its origin at the top-left and y
// down, as the renderer measures it.
#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"

namespace engine {

class Transform;

// The mapping of one root: interface world position <-> logical screen pixels.
struct UIScreenMap {
    Vec2 screenSize{720.f, 1280.f};
    float pixelsPerUnit = 1.f;        // logical pixels per interface unit
    const Transform* root = nullptr;  // positions are read in this transform's space when set

    Vec2 ToScreen(Vec3 world) const;
    Vec3 ToWorld(Vec2 screen) const;
    // A movement on screen (pixels, y down) as a movement in interface units (y up).
    Vec2 ScreenDeltaToUnits(Vec2 screenDelta) const;
};

class UIRoot : public Copyable<UIRoot> {
  public:
    enum class Scaling {
        Flexible,    // one interface unit is one logical pixel
        Constrained  // the screen is always manualHeight units high
    };

    Scaling scalingStyle = Scaling::Constrained;
    int manualHeight = 1280;

    // Interface units from the bottom to the top of the screen.
    int activeHeight() const;
    // Logical screen size the interface is drawn into.
    static Vec2 screenSize();
    // Interface units per logical pixel.
    float pixelSizeAdjustment() const;

    UIScreenMap screenMap() const;
    // The map of the root above an object, or a plain one-to-one map when there is none.
    static UIScreenMap MapFor(const class SceneObject* object);

    void Awake() override;
};

}  // namespace engine
