#pragma once
// Sits in any scene and makes sure the managers that live across scenes exist: each one missing
// from the loaded scenes is added to the loader's own object, which then survives scene loads.
// The managers are made only this way.
#include "engine/core/Component.h"

namespace hexfeast {

class StaticManagerLoader : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace hexfeast
