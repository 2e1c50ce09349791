#pragma once
// One achievement: title, description, first reward, progress with its bar, the tick, and the
// receive button, live only while the achievement is complete and its reward not taken.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "frame/ObjectContainer.h"
#include "net/AchievementEntity.h"

namespace hexfeast {

class AchievementController;
class Notification;

class UIAchievementItem : public UISetter {
  public:
    engine::Ref<AchievementController> screen;
    engine::Ref<engine::UIProgressBar> progressBar;
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UILabel> descriptionLabel;
    engine::Ref<engine::UILabel> rewardQuantityLabel;
    engine::Ref<engine::UILabel> progressLabel;
    engine::Ref<engine::UILabel> statusLabel;
    engine::Ref<engine::UISprite> rewardIcon;
    engine::Ref<engine::UISprite> tick;
    // Its parent object carries the button's touch area.
    engine::Ref<engine::UISprite> receiveButton;
    bool firstRewardOnly = true;
    int ListItemId = -1;

    const std::string& AchievementId() const;
    const AchievementEntity* achievement() const { return hasEntity_ ? &entity_ : nullptr; }
    // Complete with its reward not taken: counted by the screen's bubble.
    bool RewardPending() const { return hasEntity_ && entity_.complete && !entity_.accept; }
    bool waiting() const { return waiting_; }
    // The server credited the reward: the row stops counting as pending.
    void MarkAccepted() { entity_.accept = true; }

    void Init() override;
    void OnClick();

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnAcceptAchievementRewardResponse(const Notification& n);
    void SetReceivable(bool receivable, const char* statusKey);

    AchievementEntity entity_;
    bool hasEntity_ = false;
    bool waiting_ = false;
};

}  // namespace hexfeast
