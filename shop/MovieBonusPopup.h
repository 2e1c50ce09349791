#pragma once
// The offer after a game to multiply a reward by watching a rewarded video: the currency's icon,
// the amount and a pulsing "x" multiplier. Yes asks for the video and keeps the popup open and
// blocked until the asker closes it (video watched) or calls ResumeWhenAdsFail (video failed);
// No and a closing background tap answer false. The answer is "NOTIFICATION_MOVIE_BONUS_POPUP"
// with "result".
#include <cstdint>

#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

enum class CurrencyType : int32_t { Heart = 0, Coin = 1, Gem = 2, EventTicket = 1000 };

class MovieBonusPopup : public YesNoPopup {
  public:
    static constexpr const char* ClassName = "MovieBonusPopup";
    static constexpr const char* NOTIFICATION_MOVIE_BONUS_POPUP = "NOTIFICATION_MOVIE_BONUS_POPUP";

    static void RegisterTemplate();

    CurrencyType currencyType = CurrencyType::Coin;
    int32_t amount = 0;
    int32_t multiplier = 0;
    engine::Ref<engine::UISprite> resourceIcon;
    engine::Ref<engine::UILabel> amountLabel;
    engine::Ref<engine::UILabel> multiplierLabel;

    void SetContent(CurrencyType currency, int32_t amountValue, int32_t multiplierValue);
    void OnClickButtonYes() override;
    void OnClickButtonNo() override;
    void OnClickBg() override;
    void ResumeWhenAdsFail();

    void OnDestroy() override;

  private:
    void Answer(bool result);
    engine::TweenPtr pulse_;
};

}  // namespace hexfeast
