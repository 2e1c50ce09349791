#pragma once
// Scrolls a textured background during fever (or always, when set) by moving its material's
// texture offset; outside fever it stands where the last fever left it.
#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"
#include "game/ScrollingPattern.h"

namespace hexfeast {

class Notification;

class UVController : public engine::Component {
  public:
    float m_scrollSpeed = 0.f;
    float m_scrollPhase = 0.f;
    engine::Vec2 m_uvOffset;
    engine::Ref<ScrollingPattern> m_renderer;
    bool m_inFever = false;
    bool m_alwaysScroll = false;

    void OnFeverStart(const Notification& n);
    void OnFeverEnd(const Notification& n);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace hexfeast
