#include "engine/ui/UIGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/SpringPosition.h"

namespace engine {

std::vector<SceneObject*> UIGrid::GetChildList() const {
    std::vector<SceneObject*> list;
    for (SceneObject* c : gameObject()->children())
        if (!hideInactive || c->activeSelf()) list.push_back(c);
    switch (sorting) {
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(),
                             [](SceneObject* a, SceneObject* b) { return a->name() < b->name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](SceneObject* a, SceneObject* b) {
                return a->transform().localPosition().x < b->transform().localPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), [](SceneObject* a, SceneObject* b) {
                return a->transform().localPosition().y > b->transform().localPosition().y;
            });
            break;
        case Sorting::Custom:
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
        case Sorting::None:
            break;
    }
    return list;
}

Vec3 UIGrid::CellPosition(int index) const {
    int line = 0, inLine = index;
    if (maxPerLine > 0) {
        line = index / maxPerLine;
        inLine = index % maxPerLine;
    }
    if (arrangement == Arrangement::Horizontal) return {cellWidth * inLine, -cellHeight * line, 0.f};
    return {cellWidth * line, -cellHeight * inLine, 0.f};
}

void UIGrid::Reposition() {
    repositionNow = false;
    std::vector<SceneObject*> list = GetChildList();
    const int n = static_cast<int>(list.size());
    // The block spans from the first cell to the last one, measured between cell centres.
    int columns = 0, rows = 0;
    if (n > 0) {
        const int perLine = maxPerLine > 0 ? std::min(maxPerLine, n) : n;
        const int lines = maxPerLine > 0 ? (n + maxPerLine - 1) / maxPerLine : 1;
        columns = arrangement == Arrangement::Horizontal ? perLine : lines;
        rows = arrangement == Arrangement::Horizontal ? lines : perLine;
    }
    const Vec2 po = UIWidget::PivotOffset(pivot);
    const float spanX = cellWidth * std::max(columns - 1, 0), spanY = cellHeight * std::max(rows - 1, 0);
    const Vec3 shift{-po.x * spanX, (1.f - po.y) * spanY, 0.f};
    for (int i = 0; i < n; ++i) {
        Transform& t = list[static_cast<size_t>(i)]->transform();
        Vec3 p = CellPosition(i) + shift;
        p.z = t.localPosition().z;
        if (animateSmoothly && isActiveAndEnabled())
            SpringPosition::Begin(t.gameObject(), p, 15.f);
        else
            t.setLocalPosition(p);
    }
    UIEventDelegate::Execute(onReposition);
}

void UIGrid::Start() {
    // The first layout is never animated.
    const bool smooth = animateSmoothly;
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
}

void UIGrid::Update() {
    if (repositionNow) Reposition();
}

}  // namespace engine
