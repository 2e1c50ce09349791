#pragma once
// The achievement screen: one row per achievement of the session's cached achievement reply, in
// the reply's order. A reply with as many achievements refills only the rows that changed; any
// other count rebuilds them all. With no cached reply the screen asks for one.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "net/retPlayerAchievement.h"
#include "profile/UINumOfAchievement.h"

namespace hexfeast {

class Notification;
class UIAchievementItem;

class AchievementController : public engine::Component {
  public:
    engine::Ref<UINumOfAchievement> bubble;
    engine::Ref<engine::UIScrollView> scrollView;
    engine::Ref<engine::UIGrid> grid;
    // The row built for each achievement.
    engine::PrefabPtr itemTemplate;

    int LastListItemSelectedId = -1;
    int NumRewardNotAccepted = 0;

    void ShowOrHideBubble();
    void BuildAchievementList(const std::shared_ptr<retPlayerAchievementResponse>& reply);
    void UpdateAchievementList(const std::shared_ptr<retPlayerAchievementResponse>& reply);
    // Drops the cached reply, asks again, and (with update) renders the answer.
    engine::Task ReflashAchievementData(bool update);

    const std::vector<engine::Ref<engine::SceneObject>>& rows() const { return rows_; }
    const std::shared_ptr<retPlayerAchievementResponse>& lastRendered() const { return rendered_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnAcceptAchievementRewardResponse(const Notification& n);
    void OnAchievementReply(const Notification& n);
    void Observe(bool on);
    void Render(const std::shared_ptr<retPlayerAchievementResponse>& reply);
    void UpdateAchievementRow(int index, const AchievementEntity& achievement);
    UIAchievementItem* Row(size_t index) const;
    // The rows' own count of rewards waiting, kept after every build, refill and accept.
    void RecountPending();
    void Finish();

    std::vector<engine::Ref<engine::SceneObject>> rows_;
    std::shared_ptr<retPlayerAchievementResponse> rendered_;
    bool awaitingReply_ = false;
};

}  // namespace hexfeast
