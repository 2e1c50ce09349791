#pragma once
// On the main menu: enabled after a return from a game that stored no result (the player gave
// up), it tells the main scene to uncover the menu. It tells it a frame later, so that the main
// scene has covered the screen first even when the menu is enabled with the scene.
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace hexfeast {

class LeaderBoardFadeOut : public engine::Component {
  public:
    void OnEnable() override;

  private:
    engine::Task PostFadeIn();
};

}  // namespace hexfeast
