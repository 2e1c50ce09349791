#pragma once
// One reward of the inbox: icon, quantity, the server's description and the expiry. Its receive
// button accepts it (a ticket opens its link instead), and its own accept reply removes it.
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ObjectContainer.h"
#include "net/RewardEntity.h"

namespace hexfeast {

class Notification;

class UIInboxItem : public UISetter {
  public:
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::UILabel> quantityLabel;
    engine::Ref<engine::UILabel> descriptionLabel;
    engine::Ref<engine::UILabel> expiryLabel;

    void Init() override;
    void OnClickReceive();

    const RewardEntity& reward() const { return reward_; }
    bool waiting() const { return waiting_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnRewardAcceptResponse(const Notification& n);

    RewardEntity reward_;
    bool hasReward_ = false;
    bool waiting_ = false;
};

}  // namespace hexfeast
