#pragma once
// On the main menu: enabled after a return from a game that stored no result (the player gave
// up), it tells the main scene to uncover the menu.
#include "engine/core/Component.h"

namespace hexfeast {

class LeaderBoardFadeOut : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace hexfeast
