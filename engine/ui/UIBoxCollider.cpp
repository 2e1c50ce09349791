#include "engine/ui/UIBoxCollider.h"

#include <algorithm>
#include <climits>

#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIList<UIBoxCollider>& UIBoxCollider::registry() {
    static UIList<UIBoxCollider> list;
    return list;
}

UIBoxCollider::~UIBoxCollider() {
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

int UIBoxCollider::raycastDepth() const {
    if (auto* w = GetComponent<UIWidget>()) return w->depth();
    int lowest = INT_MAX;
    for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>())
        lowest = std::min(lowest, w->depth());
    return lowest == INT_MAX ? 0 : lowest;
}

}  // namespace engine
