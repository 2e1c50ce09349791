#pragma once
// Orthographic camera: maps world units (y up) to logical screen pixels (y down).
#include "engine/geometry/Vector.h"

namespace engine {

class Camera {
  public:
    Camera() = default;
    Camera(Vec2 position, float orthographicSize, Vec2 viewportSize)
        : position_(position), orthographicSize_(orthographicSize), viewport_(viewportSize) {}

    // World point at the centre of the view.
    Vec2 position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }
    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Logical screen size the view fills.
    Vec2 viewportSize() const { return viewport_; }
    void SetViewportSize(Vec2 size) { viewport_ = size; }

    float Aspect() const { return viewport_.y > 0.f ? viewport_.x / viewport_.y : 0.f; }
    float PixelsPerUnit() const;

    Vec2 WorldToScreen(Vec3 world) const;
    // The z of the result is 0.
    Vec3 ScreenToWorld(Vec2 screen) const;

  private:
    Vec2 position_;
    float orthographicSize_ = 1.f;
    Vec2 viewport_{1.f, 1.f};
};

}  // namespace engine
