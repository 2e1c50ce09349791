#pragma once
// The player's coins and gems on the prize draw screen, as the session's player record holds
// them (the top bar's draws and the data set reloads keep that record current).
#include "engine/core/Component.h"
#include "engine/ui/UILabel.h"

namespace hexfeast {

class DrawBalance : public engine::Component {
  public:
    engine::Ref<engine::UILabel> coinLabel, gemLabel;

    void OnEnable() override;
    void Update() override;

  private:
    int64_t shownCoins_ = -1, shownGems_ = -1;
};

}  // namespace hexfeast
