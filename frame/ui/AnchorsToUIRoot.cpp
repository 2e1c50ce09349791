/*
 * Treats the local position as measured from the screen centre with y upwards, so the edges lie at
 * plus and minus half of the screen size, which is read afresh on each call. A move replaces the
 * coordinate across the chosen edge and keeps the one along it.
 */
#include "frame/ui/AnchorsToUIRoot.h"

#include "frame/Utilities.h"

namespace hexfeast {

void AnchorsToUIRoot::ApplyPosition() {
    const float w = Utilities::GetScreenWidth();
    const float h = Utilities::GetScreenHeight();
    engine::Transform& t = transform();
    const engine::Vec3 p = t.localPosition();
    switch (side) {
        case Side::Top:
            // With a height of 1000, y = 300 becomes 500, while y = 600 stays as it is, depth
            // included.
            if (p.y < h * 0.5f) t.setLocalPosition({p.x, h * 0.5f, 0.f});
            break;
        case Side::Bottom:
            if (p.y > h * -0.5f) t.setLocalPosition({p.x, h * -0.5f, 0.f});
            break;
        case Side::Left:
            if (p.x > w * -0.5f) t.setLocalPosition({w * -0.5f, p.y, 0.f});
            break;
        case Side::Right:
            if (p.x < w * 0.5f) t.setLocalPosition({w * 0.5f, p.y, 0.f});
            break;
    }
}

}  // namespace hexfeast
