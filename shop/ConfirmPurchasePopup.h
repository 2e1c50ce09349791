#pragma once
// The game-currency shop's question before a purchase: Yes posts "result" true, No (the back key
// too) and a closing background tap post false, each once and only while the popup is not
// closing already. Its question and button labels are its template's; it names no product.
#include "profile/AnswerPopup.h"

namespace hexfeast {

class ConfirmPurchasePopup : public AnswerPopup {
  public:
    static constexpr const char* ClassName = "ConfirmPurchasePopup";
    static constexpr const char* NOTIFICATION_CONFIRM_PURCHASE_POPUP = "NOTIFICATION_CONFIRM_PURCHASE_POPUP";

  protected:
    const char* AnswerNotification() const override { return NOTIFICATION_CONFIRM_PURCHASE_POPUP; }
};

}  // namespace hexfeast
