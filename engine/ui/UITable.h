#pragma once
// Lays its children out by their own sizes (the bounds of the widgets inside each child): in rows
// of `columns` children (0: one row), each column as wide as its widest child and each row as high
// as its highest, with padding around every child. The first child's top-left corner sits at the
// table's origin; rows go down.
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/Rect.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIGrid.h"

namespace engine {

class UITable : public Copyable<UITable> {
  public:
    int columns = 0;
    Vec2 padding;
    UIGrid::Sorting sorting = UIGrid::Sorting::None;
    bool hideInactive = true;
    bool repositionNow = false;
    UIEventDelegate::List onReposition;

    std::vector<SceneObject*> GetChildList() const;
    void Reposition();
    // Bounds of the widgets of a child, in the child's own space.
    static Rect ChildBounds(const SceneObject* child);

    void Start() override;
    void Update() override;
};

}  // namespace engine
