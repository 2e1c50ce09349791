#pragma once
// Starts play on a fresh board at the scene's first frame, so the game scene runs on its own.
// INTERIM: the round's state machine (ready/go, pause, time-up, bonus time and the finish) replaces
// this component and its use in Prototype2Scene.
#include "engine/core/Component.h"

namespace hexfeast {

class JewelController;

class RoundStarter : public engine::Component {
  public:
    engine::Ref<JewelController> m_jewelController;
    void Start() override;
};

}  // namespace hexfeast
