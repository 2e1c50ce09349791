#pragma once
// Starts play on a fresh board at the scene's first frame. The round's state machine (ready/go,
// pause, time-up, bonus time and the finish) is not part of this build; until it is, this lets the
// game scene run on its own.
#include "engine/core/Component.h"

namespace hexfeast {

class JewelController;

class RoundStarter : public engine::Component {
  public:
    engine::Ref<JewelController> m_jewelController;
    void Start() override;
};

}  // namespace hexfeast
