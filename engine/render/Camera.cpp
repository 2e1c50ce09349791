/*
 * Converts points both ways about the view's centre, with one shared scale and y flipped.
 */
#include "engine/render/Camera.h"

namespace engine {

float Camera::PixelsPerUnit() const {
    // A 600 pixel high view of size 5 gives 600 / 10 = 60.
    return orthographicSize_ > 0.f ? viewport_.y / (2.f * orthographicSize_) : 0.f;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    float ppu = PixelsPerUnit();
    return {viewport_.x * 0.5f + (world.x - position_.x) * ppu,
            viewport_.y * 0.5f - (world.y - position_.y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    // A zero scale cannot be inverted.
    if (ppu == 0.f) return {position_.x, position_.y, 0.f};
    return {position_.x + (screen.x - viewport_.x * 0.5f) / ppu,
            position_.y - (screen.y - viewport_.y * 0.5f) / ppu, 0.f};
}

}  // namespace engine
