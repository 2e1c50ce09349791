#pragma once
// Base of everything in the interface that has an alpha and four corners: widgets and panels.
// A rect's final alpha is its own alpha times the final alpha of the nearest rect above it, so
// fading a container fades everything inside it.
#include <array>

#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"
#include "engine/tween/AlphaTarget.h"

namespace engine {

class UIRoot;
class UIPanel;

class UIRect : public Component, public AlphaTarget {
  public:
    // Alpha times the final alpha of the nearest rect on an ancestor object.
    float finalAlpha() const;
    // The nearest rect on an ancestor object (not this object's own).
    UIRect* parentRect() const;
    // The nearest panel on this object or an ancestor.
    UIPanel* FindPanel() const;
    UIRoot* root() const;

    // Corners in this object's local space: bottom-left, top-left, top-right, bottom-right.
    virtual std::array<Vec3, 4> localCorners() const = 0;
    std::array<Vec3, 4> worldCorners() const;
};

}  // namespace engine
