#pragma once
// Makes an object touchable. The box is the widget's rect on the same object (autoResize) or a
// centre and size of its own, in the object's local space. Only enabled colliders on active objects
// take touches.
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/Rect.h"
#include "engine/ui/UIList.h"
#include "engine/ui/UIRoot.h"

namespace engine {

class UIBoxCollider : public Copyable<UIBoxCollider> {
  public:
    ~UIBoxCollider() override;

    Vec2 center;
    Vec2 size{100.f, 100.f};
    bool autoResize = true;

    Rect localBox() const;
    // Whether the screen point falls inside the box (clipping panels are not considered here).
    bool Contains(Vec2 screenPoint, const UIScreenMap& map) const;
    // Whether a point given in the parent object's space falls inside the box.
    bool ContainsParentPoint(Vec3 parentPoint) const;
    // Depth used to order touches inside a panel: the own widget's depth, else the lowest depth of
    // the widgets below, else 0.
    int raycastDepth() const;

    uint64_t serial() const { return uiSlot_.serial; }
    static const std::vector<UIBoxCollider*>& list();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UIList<UIBoxCollider>;
    static UIList<UIBoxCollider>& registry();
    UISlot uiSlot_;
};

}  // namespace engine
