#pragma once
// The menu's weekly friends leaderboard: one row per friend who plays (the player's own among
// them), the countdown to the weekly reset, last week's ranking result as a popup, and a button
// that gives a heart to every friend who can take one. After a game that raised the weekly best,
// showing the panel lifts the player's row to its new place. Its data comes from the social
// session as notifications; the list it shows is the session's cached friend list itself, so
// what the panel changes (scores, ranks, heart dates) holds for later showings too.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/geometry/Vector.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "frame/ui/BasePopup.h"
#include "frame/ui/OwnWaitingPopup.h"
#include "frame/ui/TouchBlockerPopup.h"
#include "net/FriendEntity.h"
#include "net/RankResultEntity.h"
#include "net/ServerDate.h"
#include "net/retPlayerFriend.h"

namespace hexfeast {

class Notification;

class LeadBoardController : public engine::Component {
  public:
    static constexpr engine::Vec3 centerOffset{0.f, 25.f, 0.f};
    static constexpr int sortingLift = 100;
    // Asks for the friend list after the weekly reset are at least this far apart.
    static constexpr float MinResetRefreshSeconds = 30.f;

    engine::Ref<engine::SceneObject> contentRoot;
    engine::Ref<engine::SceneObject> loginPrompt;
    engine::Ref<engine::UIScrollView> scrollView;
    engine::Ref<engine::UIPanel> liftPanel;
    engine::PrefabPtr rowTemplate;
    engine::Ref<engine::UILabel> countdownLabel;
    engine::Ref<engine::UIGrid> grid;

    // The weekly best of the last game, kept while the social session is ready.
    void updateScore(int64_t score);
    void OnClickHeartGiveawayAll();
    void SetRemindTimeLabel();
    engine::Vec3 CenterOn(engine::SceneObject* row, float duration);
    void Scroll(engine::Vec3 delta, float duration);

    std::chrono::microseconds RankResetRemainTime() const { return remain_; }
    void setRankResetRemainTime(std::chrono::microseconds value);

    int64_t newScore() const { return newScore_; }
    bool animating() const { return animating_; }
    bool initialised() const { return initialised_; }
    // The entries shown, in the order of the last sort.
    const std::vector<FriendEntity>& friendList() const;
    engine::SceneObject* RowOf(int64_t playerId) const;
    engine::SceneObject* ownRow() const { return ownRow_.get(); }
    engine::Vec3 listTopPosition() const { return listTopPosition_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Init(const Notification& n);
    void SetRankResultEntity(const Notification& n);
    void OnHeartGiveaway(const Notification& n);
    void OnHeartGiveawayAllResponse(const Notification& n);
    void BuildFriendRows();
    void ShowRankResultPopup();
    void Observe(bool on);
    void Refresh(engine::SceneObject* row, const FriendEntity& entry);
    FriendEntity* OwnEntry();
    engine::Task Reposition();
    // The end of the rank lift: ranks fixed up, the row back in the grid, input given back.
    // Also what a lift cut short by the panel's hiding leaves behind.
    void FinishLift(bool stopTask = true);
    void ClosePanelPopups();

    std::shared_ptr<retPlayerFriendResponse> reply_;
    std::map<int64_t, engine::Ref<engine::SceneObject>> rowsByFriend_;
    engine::Ref<engine::SceneObject> ownRow_;
    engine::Vec3 listTopPosition_;
    int64_t newScore_ = 0;
    bool animating_ = false;
    bool initialised_ = false;
    std::shared_ptr<RankResultEntity> pendingRankResult_;
    std::optional<DateTime> resetMoment_;
    std::chrono::microseconds remain_{0};
    std::optional<float> lastResetRefresh_;
    bool awaitingGiveAll_ = false;

    // The lift in progress.
    struct Lift {
        int64_t originScore = 0;
        int64_t newRank = 0;
        engine::Ref<TouchBlockerPopup> blocker;
        bool rowLifted = false;
    };
    std::optional<Lift> lift_;
    OwnWaitingPopup waitingPopup_;
    std::vector<engine::Ref<BasePopup>> panelPopups_;
};

}  // namespace hexfeast
