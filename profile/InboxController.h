#pragma once
// The reward inbox: one row per unexpired reward of the session's cached inbox reply, soonest
// expiry first. Rows are received one at a time (UIInboxItem) or all at once after a
// confirmation; credited hearts, coins and gems go to the top bar. With no cached reply the
// screen asks for one and builds from its answer.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "net/retRewardInbox.h"

namespace hexfeast {

class Notification;

class InboxController : public engine::Component {
  public:
    engine::Ref<engine::UIScrollView> scrollView;
    // The row built for each reward.
    engine::PrefabPtr itemTemplate;
    // Found among the scroll view's children when not set.
    engine::Ref<engine::UIGrid> grid;

    void OnClickRewardAcceptAll();
    // Called by a row whose reward was accepted.
    void DestroyInboxItem(engine::SceneObject* row);

    // The reply whose rewards are listed; null before the first build and after an accept-all.
    const std::shared_ptr<retRewardInboxResponse>& currentReply() const { return current_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnRetRewardInbox(const std::shared_ptr<retRewardInboxResponse>& reply);
    void OnInboxReply(const Notification& n);
    void OnConfirmAcceptAll(const Notification& n);
    void OnRewardAcceptAllResponse(const Notification& n);
    void Observe(bool on);
    void DestroyRows();
    engine::Task Reposition();

    std::shared_ptr<retRewardInboxResponse> current_;
    // The screen asked for the inbox itself (none was cached) and waits for it.
    bool awaitingInbox_ = false;
};

}  // namespace hexfeast
