#pragma once
// The display around the board: coin, score and combo counts, the Ready/Go and Time's up/Bonus
// signs that pace the round (the round engine waits for their end notifications), and the scenery
// that changes look during fever. It only reacts to the round engine's notifications.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace hexfeast {

class Notification;

class InGameUIController : public engine::Component {
  public:
    static constexpr float kGoAt = 2.f;
    static constexpr float kPrepareEndAt = 3.f;
    static constexpr float kBonusAfter = 2.f;
    static constexpr float kTimeUpEndAfter = 1.5f;
    static constexpr float kCountTime = 0.5f;
    static constexpr float kComboFlashTime = 1.2f;

    engine::Ref<engine::SceneObject> m_readyObject, m_goObject;
    engine::Ref<engine::SceneObject> m_timesUpObject, m_bonusObject;
    engine::Ref<engine::UILabel> m_coinLabel, m_scoreLabel;
    engine::Ref<engine::UIWidget> m_comboFlash;
    engine::Ref<engine::UILabel> m_comboLabel;
    std::array<engine::Ref<engine::SceneObject>, 3> m_normalLookObjects;
    std::array<engine::Ref<engine::SceneObject>, 4> m_feverLookObjects;
    engine::Ref<engine::SkeletonAnimation> m_feverBurst;
    engine::Ref<engine::SkeletonAnimation> m_platform;
    engine::Ref<engine::SkeletonAnimation> m_feverLights;
    engine::Ref<engine::SkeletonAnimation> m_topMenuLights;

    // Shown counts; writing one also sets its label to the thousands-separated form.
    int32_t Coin() const { return m_coin; }
    void setCoin(int32_t value);
    int32_t Score() const { return m_score; }
    void setScore(int32_t value);

    void OnGamePrepare(const Notification& n);
    void OnGameTimeUp(const Notification& n);
    void OnFeverStart(const Notification& n);
    void OnFeverEnd(const Notification& n);
    void OnGameReset(const Notification& n);
    void lblCoinUpdate(const Notification& n);
    void lblScoreUpdate(const Notification& n);
    void OnComboUpdate(const Notification& n);

    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowReady();
    void ShowGo();
    void EndPrepare();
    void ShowBonus();
    void EndTimeUp();
    void OnFeverBurstComplete(engine::TrackEntry* entry);
    void CountTo(int32_t (InGameUIController::*get)() const, void (InGameUIController::*set)(int32_t),
                 int32_t value);
    void RegisterObservers(bool add);

    int32_t m_coin = 0;
    int32_t m_score = 0;
    engine::Ref<engine::ClipAnimation> m_comboAnimation;
    engine::TweenPtr m_comboFlashTween;
};

}  // namespace hexfeast
