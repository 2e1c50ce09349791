/*
 * Measures the children first, derives column widths and row heights from those rects, then places
 * each child in its cell. Start lays out once, and setting repositionNow asks Update for another
 * pass.
 */
#include "engine/ui/UITable.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

std::vector<SceneObject*> UITable::GetChildList() const {
    std::vector<SceneObject*> list;
    for (SceneObject* c : gameObject()->children())
        if (!hideInactive || c->activeSelf()) list.push_back(c);
    // The sort is stable, so children with equal names keep their child order; the other sorting
    // modes leave the child order as it is.
    if (sorting == UIGrid::Sorting::Alphabetic)
        std::stable_sort(list.begin(), list.end(),
                         [](SceneObject* a, SceneObject* b) { return a->name() < b->name(); });
    return list;
}

Rect UITable::ChildBounds(const SceneObject* child) {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    bool any = false;
    for (UIWidget* w : child->GetComponentsInChildren<UIWidget>(true)) {
        for (Vec3 c : w->worldCorners()) {
            Vec3 p = child->transform().InverseTransformPoint(c);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            any = true;
        }
    }
    return any ? Rect::FromMinMax(lo, hi) : Rect{};
}

void UITable::Reposition() {
    // Cleared before the work, so a request made by an onReposition listener survives until the
    // next Update.
    repositionNow = false;
    std::vector<SceneObject*> list = GetChildList();
    const size_t n = list.size();
    // At least one column, so an empty table does not divide by zero below.
    const size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(n, 1);
    std::vector<Rect> bounds;
    for (SceneObject* c : list) bounds.push_back(ChildBounds(c));
    // The row count rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    std::vector<float> widths(cols, 0.f), heights((n + cols - 1) / cols, 0.f);
    for (size_t i = 0; i < n; ++i) {
        widths[i % cols] = std::max(widths[i % cols], bounds[i].width);
        heights[i / cols] = std::max(heights[i / cols], bounds[i].height);
    }
    float y = 0.f;
    for (size_t row = 0; row < heights.size(); ++row) {
        float x = 0.f;
        for (size_t col = 0; col < cols; ++col) {
            const size_t i = row * cols + col;
            if (i >= n) break;
            Transform& t = list[i]->transform();
            // The child's bounds' top-left corner goes to the cell's top-left corner inside the padding.
            const Rect& b = bounds[i];
            // With padding 5, a child whose bounds start at x -50 and reach up to y 20 goes to
            // (55, -25) in the first cell, which puts its visible corner at (5, -5). Its z is
            // kept.
            t.setLocalPosition({x + padding.x - b.x, y - padding.y - b.yMax(), t.localPosition().z});
            x += widths[col] + 2.f * padding.x;
        }
        y -= heights[row] + 2.f * padding.y;
    }
    UIEventDelegate::Execute(onReposition);
}

void UITable::Start() {
    Reposition();
}

void UITable::Update() {
    if (repositionNow) Reposition();
}

}  // namespace engine
