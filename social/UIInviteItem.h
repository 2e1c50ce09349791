#pragma once
// A row that invites one given social-network user through the server. Its object container
// holds the user; every row hears every invitation reply, and only the row that sent one answers.
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "frame/ObjectContainer.h"
#include "frame/ui/OwnWaitingPopup.h"
#include "social/FacebookUserInfo.h"

namespace hexfeast {

class Notification;

class UIInviteItem : public UISetter {
  public:
    engine::Ref<engine::UITexture> pictureTexture;
    engine::Ref<engine::UILabel> nameLabel;

    void Init() override;
    void OnClickInvite();

    const FacebookUserPtr& user() const { return user_; }
    bool awaitingReply() const { return awaitingReply_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnProfilePicFetched(const Notification& n);
    void OnFriendInviteResponse(const Notification& n);
    void Observe(bool on);

    FacebookUserPtr user_;
    bool awaitingReply_ = false;
    OwnWaitingPopup waitingPopup_;
};

}  // namespace hexfeast
