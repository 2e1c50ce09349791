#pragma once
// What the board scene draws below the jewels: the shop backdrop over the whole screen, and the
// soft tray behind the board with a faint hexagon on every cell. A fever cross-fades the backdrop to its
// hot variant, with sparks rising over it while the fever lasts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/geometry/Vector.h"
#include "engine/render/DrawCommand.h"

namespace engine {
class Renderer;
}

namespace hexfeast {

class BoardCamera;
class HexGridLayout;
class Notification;

class BoardBackdrop : public engine::Copyable<BoardBackdrop> {
  public:
    static constexpr const char* kBackground = "Art/Board/background.svg";
    static constexpr const char* kFeverBackground = "Art/Board/background_fever.svg";
    static constexpr const char* kSpark = "Art/Board/spark.svg";
    // The backdrop's own size. The tray (576 world units square, its art holding the 7 by 6 cells)
    // is drawn in three bands, "Art/Board/tray_top.svg", "tray_middle.svg" and "tray_bottom.svg".
    static constexpr engine::Vec2 kBackgroundSize{736.f, 1280.f};
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;
    // Seconds the backdrop takes to turn hot or calm again.
    static constexpr float kFeverFade = 0.5f;

    engine::Ref<HexGridLayout> m_grid;
    engine::Ref<BoardCamera> m_camera;
    // Drawn before the camera's jewels (order 0) and under the fever's moving pattern (order -1).
    int drawOrder = -2;

    // 0 calm, 1 hot; follows the fever notifications.
    float feverBlend() const { return feverBlend_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void OnFeverStart(const Notification& n);
    void OnFeverEnd(const Notification& n);
    void Draw(engine::Renderer& renderer) const;
    void DrawSparks(engine::Renderer& renderer) const;

    int drawerId_ = 0;
    bool fever_ = false;
    float feverBlend_ = 0.f;
    float sparkClock_ = 0.f;
};

}  // namespace hexfeast
