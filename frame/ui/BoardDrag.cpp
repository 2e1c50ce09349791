/*
 * Adds the drag delta to the local x and y, keeps z, and ignores drags while the component is
 * disabled.
 */
#include "frame/ui/BoardDrag.h"

#include "engine/core/SceneObject.h"

namespace hexfeast {

void BoardDrag::OnDrag(engine::Vec2 delta) {
    if (!enabled()) return;
    engine::Transform& t = transform();
    const engine::Vec3 p = t.localPosition();
    t.setLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
}

}  // namespace hexfeast
