#pragma once
// "Receive every reward?" before the inbox accepts all.
#include "profile/AnswerPopup.h"

namespace hexfeast {

class ConfirmRewardAcceptAllPopup : public AnswerPopup {
  public:
    static constexpr const char* ClassName = "ConfirmRewardAcceptAllPopup";
    static constexpr const char* NOTIFICATION_CONFIRM_REWARD_ACCEPT_ALL_POPUP =
        "NOTIFICATION_CONFIRM_REWARD_ACCEPT_ALL_POPUP";

    const char* AnswerNotification() const override { return NOTIFICATION_CONFIRM_REWARD_ACCEPT_ALL_POPUP; }
};

}  // namespace hexfeast
