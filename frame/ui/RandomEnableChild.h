#pragma once
// Shows exactly one of its object's children, chosen at random, each time it is enabled, and
// restarts that child's skeleton on its first animation. An object without children is left as
// it is.
#include "engine/core/Component.h"

namespace hexfeast {

class RandomEnableChild : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace hexfeast
