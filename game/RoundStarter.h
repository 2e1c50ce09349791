#pragma once
// Begins the round at the scene's first frame, as the loading scene's going would, so the game
// scene runs on its own. INTERIM: the game loader's loading scene takes this over.
#include "engine/core/Component.h"

namespace hexfeast {

class JewelController;

class RoundStarter : public engine::Component {
  public:
    engine::Ref<JewelController> m_jewelController;
    void Start() override;
};

}  // namespace hexfeast
