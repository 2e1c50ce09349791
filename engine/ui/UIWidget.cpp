/*
 * Keeps enabled widgets in one shared registry and derives their geometry from pivot and size.
 * BaseCommand carries that geometry through world space and the context's map to a screen quad,
 * which derived widgets complete in Fill.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

UIList<UIWidget>& UIWidget::registry() {
    static UIList<UIWidget> list;
    return list;
}

UIWidget::~UIWidget() {
    // Destruction also unregisters, so the shared list is not left with a pointer to a dead
    // widget.
    registry().Remove(this);
}

const std::vector<UIWidget*>& UIWidget::list() {
    return registry().items();
}

void UIWidget::OnEnable() {
    registry().Add(this);
}

void UIWidget::OnDisable() {
    registry().Remove(this);
}

void UIWidget::setAlpha(float value) {
    color_.a = std::clamp(value, 0.f, 1.f);
}

void UIWidget::setWidth(int w) {
    // The minimum of 2 keeps sizes set here above zero, which matters to code that divides by
    // them.
    width_ = std::max(w, 2);
}

void UIWidget::setHeight(int h) {
    height_ = std::max(h, 2);
}

Vec2 UIWidget::PivotOffset(UIPivot p) {
    switch (p) {
        case UIPivot::TopLeft:
            return {0.f, 1.f};
        case UIPivot::Top:
            return {0.5f, 1.f};
        case UIPivot::TopRight:
            return {1.f, 1.f};
        case UIPivot::Left:
            return {0.f, 0.5f};
        case UIPivot::Center:
            return {0.5f, 0.5f};
        case UIPivot::Right:
            return {1.f, 0.5f};
        case UIPivot::BottomLeft:
            return {0.f, 0.f};
        case UIPivot::Bottom:
            return {0.5f, 0.f};
        case UIPivot::BottomRight:
            return {1.f, 0.f};
    }
    return {0.5f, 0.5f};
}

Vec2 UIWidget::pivotOffset() const {
    return PivotOffset(pivot_);
}

Rect UIWidget::localRect() const {
    Vec2 po = pivotOffset();
    Vec2 size = localSize();
    // The pivot is the local origin: a 100 by 40 widget with a TopLeft pivot (0, 1) gets the rect
    // (0, -40, 100, 40).
    return {-po.x * size.x, -po.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> UIWidget::localCorners() const {
    Rect r = localRect();
    // BaseCommand picks corners by index, so this order must stay.
    return {Vec3{r.x, r.y}, Vec3{r.x, r.yMax()}, Vec3{r.xMax(), r.yMax()}, Vec3{r.xMax(), r.y}};
}

void UIWidget::MakePixelPerfect() {
    if (!gameObject()) return;
    Transform& t = gameObject()->transform();
    Vec3 p = t.localPosition();
    t.setLocalPosition({std::round(p.x), std::round(p.y), std::round(p.z)});
    Vec3 s = t.localScale();
    // Only the sign of the x and y scale survives, so mirroring is kept; a scale of 0 becomes 1.
    t.setLocalScale({s.x < 0.f ? -1.f : 1.f, s.y < 0.f ? -1.f : 1.f, 1.f});
}

void UIWidget::Fill(const UIDrawContext&, std::vector<DrawCommand>&) const {}

DrawCommand UIWidget::BaseCommand(const UIDrawContext& context) const {
    DrawCommand c;
    const Transform& t = gameObject()->transform();
    // Pivot, size and rotation are taken from the world transform; the size through the corners
    // so that scale on any ancestor counts.
    auto corners = worldCorners();
    Vec2 bl = context.map.ToScreen(corners[0]);
    Vec2 tl = context.map.ToScreen(corners[1]);
    Vec2 br = context.map.ToScreen(corners[3]);
    // Distances between corners, not coordinate differences, give the right size for a rotated
    // widget too.
    float w = Vec2::Distance(bl, br);
    float h = Vec2::Distance(bl, tl);
    Vec2 po = pivotOffset();
    c.position = context.map.ToScreen(t.position());
    c.size = {w, h};
    // Screen y runs down, so the vertical fraction flips: Top (0.5, 1) becomes (0.5, 0).
    c.pivot = {po.x, 1.f - po.y};
    c.rotation = t.rotationZ();
    Vec3 ls = t.lossyScale();
    // A mirrored widget keeps its pivot on the mirrored side.
    if (ls.x < 0.f) c.pivot.x = 1.f - c.pivot.x;
    // The measured size has no sign, so mirroring shows up only in the scale; a pivot fraction of
    // 0 becomes 1.
    if (ls.y < 0.f) c.pivot.y = 1.f - c.pivot.y;
    // The context's alpha is already the final one.
    c.color = color_.WithAlpha(context.alpha);
    c.clip = context.clip;
    return c;
}

}  // namespace engine
