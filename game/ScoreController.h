#pragma once
// The result screen of the main scene after a game. On "NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER"
// it takes the stored game result and counts it up in one sequence: the plain chain score (the
// bests following when beaten), the level bonus, the mascot bonus, the coins together with the
// top bar's coin counter, the experience. Then the level-up popup when the player levelled up,
// and the offers: the coin bonus popup, the rewarded-video offer with its growing multiplier
// (2, 3, 4, 5, then 2 again) and the event reward notice. A watched video sends the post-finish
// request and counts its coins onto the result and the top bar. The back key skips the count-up,
// then presses the close button once.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "frame/Notification.h"

namespace hexfeast {

class actGameFinishResponse;

class ScoreController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN =
        "NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN";
    static constexpr const char* NOTIFICATION_TUTORIAL_RESUME = "NOTIFICATION_TUTORIAL_RESUME";
    static constexpr const char* EventRewardNoticeKey = "receive_custom_event_reward";
    static constexpr int32_t MinMovieBonusMultiplier = 2;
    static constexpr int32_t MaxMovieBonusMultiplier = 5;
    static constexpr float CountSeconds = 1.f;

    // Builds the result screen under the parent: the holder stays active (it listens), its panel
    // shows when a result arrives.
    static ScoreController* Create(engine::SceneObject* parent);

    std::shared_ptr<actGameFinishResponse> m_result;
    std::string m_resultId;
    int32_t m_coinsBefore = 0;
    bool m_backKeyLocked = true;
    bool m_isTutorial = false;
    bool m_hasEventReward = false;
    int32_t m_movieBonusCoins = 0;
    int64_t m_baseCoins = 0;
    int64_t m_coinBonus = 0;
    int64_t m_maxCombo = 0;
    bool m_adAvailable = false;
    int32_t m_movieBonusMultiplier = 0;

    engine::Ref<engine::SceneObject> m_touchBlocker;
    engine::Ref<engine::UIEventTrigger> m_closeButton;
    engine::Ref<engine::UIPanel> m_resultPanel;
    engine::Ref<engine::UILabel> m_scoreLabel, m_weeklyScoreLabel, m_maxScoreLabel, m_lvBonusLabel,
        m_lvBonusScoreLabel, m_mascotBonusLabel, m_mascotBonusScoreLabel, m_coinBonusLabel, m_coinLabel,
        m_expLabel;

    // The counters on screen; writing one sets its label.
    enum class Shown { Plain, Percent, Added };  // the number as it is, as "(n%)", as "+n"
    int32_t Score() const { return score_; }
    void setScore(int32_t v) { Write(score_, m_scoreLabel, v, Shown::Plain); }
    int32_t WeeklyScore() const { return weeklyScore_; }
    void setWeeklyScore(int32_t v) { Write(weeklyScore_, m_weeklyScoreLabel, v, Shown::Plain); }
    int32_t MaxScore() const { return maxScore_; }
    void setMaxScore(int32_t v) { Write(maxScore_, m_maxScoreLabel, v, Shown::Plain); }
    int32_t LvBonus() const { return lvBonus_; }
    void setLvBonus(int32_t v) { Write(lvBonus_, m_lvBonusLabel, v, Shown::Percent); }
    int32_t LvBonusScore() const { return lvBonusScore_; }
    void setLvBonusScore(int32_t v) { Write(lvBonusScore_, m_lvBonusScoreLabel, v, Shown::Added); }
    int32_t MascotBonus() const { return mascotBonus_; }
    void setMascotBonus(int32_t v) { Write(mascotBonus_, m_mascotBonusLabel, v, Shown::Percent); }
    int32_t MascotBonusScore() const { return mascotBonusScore_; }
    void setMascotBonusScore(int32_t v) {
        Write(mascotBonusScore_, m_mascotBonusScoreLabel, v, Shown::Added);
    }
    int32_t CoinBonus() const { return coinBonus_; }
    void setCoinBonus(int32_t v) { Write(coinBonus_, m_coinBonusLabel, v, Shown::Percent); }
    int32_t Coin() const { return coin_; }
    void setCoin(int32_t v) { Write(coin_, m_coinLabel, v, Shown::Plain); }
    int32_t Exp() const { return exp_; }
    void setExp(int32_t v) { Write(exp_, m_expLabel, v, Shown::Plain); }

    void OnCancelAnimation();
    void OnCreateLevelUpPopup();
    void OnCreateMovieBonusPopup();
    void TestExpTween();
    // The close button's action: the screen goes, the menu stays.
    void OnClickClose();
    // Whether the count-up sequence runs.
    bool IsCounting() const;

    ScoreController();
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The result screen's half.
    void OnResultReady(const Notification& n);
    void OnLevelUpPopupClosed(const Notification& n);
    void OnEndGame(const std::shared_ptr<actGameFinishResponse>& reply);
    void OnClickBackButton();
    void StoreBests(const actGameFinishResponse& r);
    engine::TweenPtr Count(int32_t (ScoreController::*get)() const, void (ScoreController::*set)(int32_t),
                           int32_t target, float duration);
    // The offers' half.
    void OnAdsAvailable(const Notification& n);
    void OnConfirmPopupCallback(const Notification& n);
    void OnAdShown(const Notification& n);
    void OnAdFailToShow(const Notification& n);
    void OnGamePostFinish(const Notification& n);
    void QueueCoinBonusPopup();
    void ShowEventRewardNotice();
    void ShowTouchBlocker(bool show);

    void Observe(bool on);
    engine::TweenId SequenceId() const;
    static void Write(int32_t& counter, const engine::Ref<engine::UILabel>& label, int32_t v, Shown shown);

    int32_t score_ = 0, weeklyScore_ = 0, maxScore_ = 0, lvBonus_ = 0, lvBonusScore_ = 0, mascotBonus_ = 0,
            mascotBonusScore_ = 0, coinBonus_ = 0, coin_ = 0, exp_ = 0;
};

}  // namespace hexfeast
