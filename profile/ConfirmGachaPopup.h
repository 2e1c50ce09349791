#pragma once
// Asks whether to pay the shown price for one draw; answers on
// "NOTIFICATION_CONFIRM_GACHA_POPUP" and keeps the currency and price it was opened with, so the
// draw screen can tell whether the price changed meanwhile.
#include <cstdint>

#include "engine/ui/UISprite.h"
#include "profile/AnswerPopup.h"
#include "profile/CurrencyType.h"

namespace hexfeast {

class ConfirmGachaPopup : public AnswerPopup {
  public:
    static constexpr const char* ClassName = "ConfirmGachaPopup";
    static constexpr const char* NOTIFICATION_CONFIRM_GACHA_POPUP = "NOTIFICATION_CONFIRM_GACHA_POPUP";

    CurrencyType currency = CurrencyType::Coin;
    engine::Ref<engine::UISprite> currencyIcon;
    int32_t price = 0;

    // The content shows the price with thousands separators; the icon the currency's picture.
    void SetContent(CurrencyType currency, int32_t price);

  protected:
    const char* AnswerNotification() const override { return NOTIFICATION_CONFIRM_GACHA_POPUP; }
};

}  // namespace hexfeast
