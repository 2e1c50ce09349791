#pragma once
// A chain word that pops each time its object is shown: it swells and bounces back, stays a
// second and hides itself.
#include "engine/core/Component.h"

namespace hexfeast {

class ChainTextAnimate : public engine::Component {
  public:
    void OnEnable() override;
    void setDisable();
};

}  // namespace hexfeast
