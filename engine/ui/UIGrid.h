#pragma once
// Lays its children out in cells of a fixed size: in rows (Horizontal) or columns (Vertical), with
// at most maxPerLine cells per line (0: one line). The first cell sits at the grid's origin, the
// rest run right and down; the grid's pivot moves the whole block so that the pivot point of the
// block is at the origin. Inactive children keep their cell (a blank cell) unless hideInactive.
// It lays out when it starts, when asked (Reposition), and in the next Update after
// repositionNow is set.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class Transform;

class UIGrid : public Copyable<UIGrid> {
  public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.f;
    float cellHeight = 200.f;
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool repositionNow = false;
    // Order used with Sorting::Custom.
    std::function<bool(SceneObject*, SceneObject*)> onCustomSort;
    UIEventDelegate::List onReposition;

    // The children that take cells, in cell order.
    std::vector<SceneObject*> GetChildList() const;
    void Reposition();
    // The local position of cell `index` (before the pivot shift).
    Vec3 CellPosition(int index) const;

    void Start() override;
    void Update() override;
};

}  // namespace engine
