#pragma once
// The menu's invitation panel: once the player is logged in to the social network it offers the
// network's invitation dialog, reports the friends chosen there to the server and shows the
// invitation bonus, which the server puts in the reward inbox.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/Task.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "frame/ui/OwnWaitingPopup.h"

namespace hexfeast {

class Notification;

class InviteController : public engine::Component {
  public:
    static constexpr int64_t InviteBonusPerFriend = 10000;

    engine::Ref<engine::SceneObject> contentRoot;
    engine::Ref<engine::SceneObject> loginPrompt;
    engine::Ref<engine::UIScrollView> scrollView;
    // Rows of single invitations (UIInviteItem); the panel's own flow builds none.
    engine::PrefabPtr rowTemplate;
    engine::Ref<engine::UIGrid> grid;
    std::vector<std::string> invitedIds;

    // The invite button.
    void NativeInviteFriendsFB();
    void DestroyInvitedItem(engine::SceneObject* row);

    // Told that the social session is ready (a panel made later is told while it is made).
    bool initialised() const { return initialised_; }
    // The reply text of an invitation of several friends.
    static std::string InviteResultText(int64_t count);

    void Awake() override;
    void OnDestroy() override;

  private:
    void Init(const Notification& n);
    void OnMyProfileLoaded(const Notification& n);
    void OnNativeInvitedFriends(const Notification& n);
    void OnFriendInviteAllResponse(const Notification& n);
    void Observe(bool on);
    void ShowContent();
    engine::Task Reposition();

    bool initialised_ = false;
    OwnWaitingPopup waitingPopup_;
};

}  // namespace hexfeast
