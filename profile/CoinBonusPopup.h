#pragma once
// Counts up, one after the other, the longest combo, the bonus coins and the final coins (from the
// base coins) over a second each; its button shows the end values at once and closes it. Every
// close is announced with "CONFIRM_POPUP_NOTIFICATION". A popup that waits in a queue starts its
// count when it is shown, so the player sees it.
#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UILabel.h"
#include "frame/ui/ClassicPopup.h"

namespace hexfeast {

class CoinBonusPopup : public ClassicPopup {
  public:
    static constexpr const char* ClassName = "CoinBonusPopup";
    static constexpr const char* CONFIRM_POPUP_NOTIFICATION = "CONFIRM_POPUP_NOTIFICATION";
    static constexpr float CountSeconds = 1.f;

    static void RegisterTemplate();

    engine::Ref<engine::UILabel> maxComboLabel;
    engine::Ref<engine::UILabel> bonusCoinLabel;
    engine::Ref<engine::UILabel> finalCoinLabel;
    engine::Ease countEase = engine::Ease::Linear;

    int64_t targetMaxCombo = 0;
    int64_t targetBonusCoin = 0;
    int64_t targetFinalCoin = 0;
    int64_t baseCoin = 0;

    int64_t MaxCombo() const { return maxCombo_; }
    int64_t BonusCoin() const { return bonusCoin_; }
    int64_t FinalCoin() const { return finalCoin_; }
    void SetMaxCombo(int64_t v);
    void SetBonusCoin(int64_t v);
    void SetFinalCoin(int64_t v);

    // Stores the three values and starts.
    void SetContent(int64_t maxCombo, int64_t bonusCoin, int64_t baseCoins);
    // Stores them without starting.
    void SetComboAndBonusCoin(int64_t maxCombo, int64_t bonusCoin, int64_t baseCoins);
    // base + bonus when either argument is not 0, else 0; stored as the final target.
    int64_t CalculateFinalCoin(int64_t maxCombo, int64_t bonusCoin);
    void startAnimationNow();
    void StopAnimation();
    void OnClickButton();
    bool IsCounting() const { return sequence_ && sequence_->IsActive(); }

    void Destroy() override;
    void Awake() override;
    void OnEnable() override;

  private:
    void InitTween();
    void AppendCount(int64_t (CoinBonusPopup::*get)() const, void (CoinBonusPopup::*set)(int64_t),
                     int64_t target);

    std::shared_ptr<engine::Sequence> sequence_;
    int64_t maxCombo_ = 0;
    int64_t bonusCoin_ = 0;
    int64_t finalCoin_ = 0;
    bool startWhenShown_ = false;
};

}  // namespace hexfeast
