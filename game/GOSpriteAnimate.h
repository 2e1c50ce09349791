#pragma once
// The Go sign: it springs from half size to full size when it first shows.
#include "engine/core/Component.h"

namespace hexfeast {

class GOSpriteAnimate : public engine::Component {
  public:
    void Start() override;
};

}  // namespace hexfeast
