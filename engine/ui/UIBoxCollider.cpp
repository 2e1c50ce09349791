/*
 * Keeps a list of the enabled touch boxes and tests points against them. OnEnable and OnDisable
 * maintain the list, and the hit tests do not check the enabled state themselves, so callers rely
 * on list() for that. Both tests bring the point into local space and compare it with localBox.
 */
#include "engine/ui/UIBoxCollider.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIList<UIBoxCollider>& UIBoxCollider::registry() {
    static UIList<UIBoxCollider> list;
    return list;
}

UIBoxCollider::~UIBoxCollider() {
    // The list holds plain pointers, so an object must leave it before its memory goes, even if
    // OnDisable did not run.
    registry().Remove(this);
}

const std::vector<UIBoxCollider*>& UIBoxCollider::list() {
    return registry().items();
}

void UIBoxCollider::OnEnable() {
    Input::EnsureInstalled();
    registry().Add(this);
}

void UIBoxCollider::OnDisable() {
    registry().Remove(this);
}

Rect UIBoxCollider::localBox() const {
    // With autoResize but no widget, the box falls back to center and size.
    if (autoResize)
        if (auto* w = GetComponent<UIWidget>()) return w->localRect();
    return Rect::FromCenter(center, size);
}

bool UIBoxCollider::Contains(Vec2 screenPoint, const UIScreenMap& map) const {
    const SceneObject* o = gameObject();
    if (!o) return false;
    Vec3 local = o->transform().InverseTransformPoint(map.ToWorld(screenPoint));
    Rect box = localBox();
    // Both edges count, so a touch on the border of a box still lands.
    return local.x >= box.x && local.x <= box.xMax() && local.y >= box.y && local.y <= box.yMax();
}

bool UIBoxCollider::ContainsParentPoint(Vec3 p) const {
    const Transform& t = gameObject()->transform();
    const Vec3 pos = t.localPosition(), scale = t.localScale();
    float dx = p.x - pos.x, dy = p.y - pos.y;
    if (const float rot = t.localRotationZ(); rot != 0.f) {
        // Undoes the local transform in reverse order: offset, rotation, then scale. With the
        // object at (100, 0), turned 90 degrees and scaled by 2, the point (100, 40) gives (0,
        // 40), then (40, 0), then (20, 0).
        const float r = -rot * 3.14159265358979f / 180.f;
        const float c = std::cos(r), s = std::sin(r);
        const float rx = dx * c - dy * s, ry = dx * s + dy * c;
        dx = rx;
        dy = ry;
    }
    // An object scaled to nothing cannot be hit, and the division below needs both values
    // non-zero.
    if (scale.x == 0.f || scale.y == 0.f) return false;
    const float lx = dx / scale.x, ly = dy / scale.y;
    Rect box = localBox();
    return lx >= box.x && lx <= box.xMax() && ly >= box.y && ly <= box.yMax();
}

int UIBoxCollider::raycastDepth() const {
    if (auto* w = GetComponent<UIWidget>()) return w->depth();
    int lowest = INT_MAX;
    for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>())
        lowest = std::min(lowest, w->depth());
    return lowest == INT_MAX ? 0 : lowest;
}

}  // namespace engine
