#pragma once
// A combo sign that pops each time its object is shown (from whatever scale it has) and stays.
#include "engine/core/Component.h"

namespace hexfeast {

class ComboSpriteAnimate : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace hexfeast
