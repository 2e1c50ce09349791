#pragma once
// The camera that shows the board: an orthographic view centred on its object, half `orthographicSize`
// world units high. While enabled it draws the world (the skeletons' pictures) below the interface,
// and it turns screen points into world points for the touch input.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace engine {
class Renderer;
}

namespace hexfeast {

class BoardCamera : public engine::Copyable<BoardCamera> {
  public:
    float orthographicSize = 640.f;
    int drawOrder = 0;

    // The view as it stands now: this object's position, the size above, the screen's logical size.
    engine::Camera camera() const;
    // A screen point (logical pixels, y down; z is the distance in front of the camera and does not
    // change an orthographic view) as a world point.
    engine::Vec3 ScreenToWorldPoint(engine::Vec3 screen) const;
    engine::Vec2 WorldToScreenPoint(engine::Vec3 world) const;
    // Points the renderer's world drawing through this view, fitted to the renderer's screen.
    void ApplyView(engine::Renderer& renderer) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    int drawerId_ = 0;
};

}  // namespace hexfeast
