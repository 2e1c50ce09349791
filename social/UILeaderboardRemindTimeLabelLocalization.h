#pragma once
// The countdown label of the friends leaderboard: on a language change it takes the language's
// font and the board writes the countdown again at once, in the new language.
#include "content/UILabelLocalization.h"
#include "social/LeadBoardController.h"

namespace hexfeast {

class UILeaderboardRemindTimeLabelLocalization
    : public engine::Copyable<UILeaderboardRemindTimeLabelLocalization, UILabelLocalization> {
  public:
    engine::Ref<LeadBoardController> leaderboard;

    void ForceUpdateUILocalization() override {
        UILabelLocalization::ForceUpdateUILocalization();
        if (LeadBoardController* board = leaderboard.get()) board->SetRemindTimeLabel();
    }
};

}  // namespace hexfeast
