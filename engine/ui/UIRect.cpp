/*
 * Finds the rects, panel and root around an object by walking up its ancestors, and combines what
 * they give. Nothing is cached, so a change of parent or alpha shows at the next call.
 */
#include "engine/ui/UIRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

UIRect* UIRect::parentRect() const {
    SceneObject* o = gameObject();
    for (SceneObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* r = p->GetComponent<UIRect>()) return r;
    return nullptr;
}

float UIRect::finalAlpha() const {
    float a = alpha();
    // Alphas of 0.5, 0.8 and 1 up the chain give 0.4.
    for (const UIRect* r = parentRect(); r; r = r->parentRect()) a *= r->alpha();
    return a;
}

UIPanel* UIRect::FindPanel() const {
    return gameObject() ? gameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

UIRoot* UIRect::root() const {
    return gameObject() ? gameObject()->GetComponentInParent<UIRoot>() : nullptr;
}

std::array<Vec3, 4> UIRect::worldCorners() const {
    std::array<Vec3, 4> c = localCorners();
    // Without an object there is no transform, so the local corners are returned as they are.
    if (!gameObject()) return c;
    const Transform& t = gameObject()->transform();
    for (Vec3& p : c) p = t.TransformPoint(p);
    return c;
}

}  // namespace engine
