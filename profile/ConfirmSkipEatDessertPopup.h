#pragma once
// Asks whether to skip to the end of a dessert eaten before; answers on
// "NOTIFICATION_CONFIRM_SKIP_EAT_DESSERT_POPUP".
#include "profile/AnswerPopup.h"

namespace hexfeast {

class ConfirmSkipEatDessertPopup : public AnswerPopup {
  public:
    static constexpr const char* ClassName = "ConfirmSkipEatDessertPopup";
    static constexpr const char* NOTIFICATION_CONFIRM_SKIP_EAT_DESSERT_POPUP =
        "NOTIFICATION_CONFIRM_SKIP_EAT_DESSERT_POPUP";

  protected:
    const char* AnswerNotification() const override { return NOTIFICATION_CONFIRM_SKIP_EAT_DESSERT_POPUP; }
};

}  // namespace hexfeast
