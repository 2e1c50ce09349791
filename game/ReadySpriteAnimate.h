#pragma once
// The Ready sign: it fades in while rising into place when it first shows.
#include "engine/core/Component.h"
#include "engine/tween/AlphaTarget.h"

namespace hexfeast {

class ReadySpriteAnimate : public engine::Component {
  public:
    // How far below its place the sign starts, in world units (pixels of the 720 x 1280 layout).
    static constexpr float kRise = 80.f;

    // The sign's picture whose alpha is faded: the object's widget.
    engine::AlphaTargetRef m_material;

    void Start() override;
};

}  // namespace hexfeast
