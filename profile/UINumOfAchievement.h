#pragma once
// The bubble that counts achievements complete and not yet accepted (no upper limit). Outside the
// achievement screen it follows every achievement reply.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "net/AchievementEntity.h"

namespace hexfeast {

class Notification;

class UINumOfAchievement : public engine::Component {
  public:
    engine::Ref<engine::UISprite> bubble;
    engine::Ref<engine::UILabel> countLabel;

    static int CountPendingRewards(const std::vector<AchievementEntity>& achievements);
    void ShowOrHideAchievementBubble(int count);
    void ShowAchievementBubble(int count);
    void HideAchievementBubble();

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnRetPlayerAchievement(const Notification& n);
};

}  // namespace hexfeast
