/*
 * Shows one inbox reward and collects it on request. Init takes the reward from the row's
 * ObjectContainer; OnClickReceive either opens a ticket link or sends an accept request and sets
 * waiting_. The reply handler runs for a waiting row only, and then removes the row and shows what
 * was credited, or reports the error and asks for the inbox again.
 */
#include "profile/UIInboxItem.h"

#include "net/NetworkController.h"
#include "net/actRewardAccept.h"
#include "profile/CollectionLinks.h"
#include "profile/CollectionReplies.h"
#include "profile/InboxController.h"
#include "profile/ResourceIcon.h"
#include "profile/RewardExpiry.h"

namespace hexfeast {

void UIInboxItem::Awake() {
    CollectionReplies::Observe<UIInboxItem>(
        this, true, {{actRewardAcceptRequest::getNotificationName(), &UIInboxItem::OnRewardAcceptResponse}});
}

void UIInboxItem::OnDestroy() {
    CollectionReplies::Observe<UIInboxItem>(
        this, false, {{actRewardAcceptRequest::getNotificationName(), &UIInboxItem::OnRewardAcceptResponse}});
}

void UIInboxItem::Init() {
    // The reward is read once. A later Init redraws the same copy, even if the container has been
    // given another reward since.
    if (!hasReward_) {
        auto* container = GetComponent<ObjectContainer>();
        const RewardEntity* stored = container ? container->Get<RewardEntity>() : nullptr;
        if (!stored) return;
        reward_ = *stored;
        hasReward_ = true;
    }
    const ResourceEntity& resource = reward_.resourceEntity;
    if (engine::UISprite* sprite = icon.get()) {
        // A resource type without a known look leaves the sprite as it is.
        if (const auto look = ResourceIcon::Of(resource.resourceType)) {
            sprite->spriteName = look->sprite;
            sprite->SetDimensions(look->width, look->height);
        }
    }
    if (engine::UILabel* label = quantityLabel.get())
        label->setText("x" + std::to_string(resource.resourceQuantity));
    if (engine::UILabel* label = descriptionLabel.get()) label->setText(reward_.description.value_or(""));
    if (engine::UILabel* label = expiryLabel.get()) label->setText(RewardExpiry::ExpiryLabel(reward_));
}

void UIInboxItem::OnClickReceive() {
    if (!hasReward_ || waiting_) return;
    const ResourceEntity& resource = reward_.resourceEntity;
    if (resource.resourceType == ResourceEntity::ResourceType::Event_Ticket) {
        // A ticket is a link to the event's page; the server has nothing to credit.
        CollectionLinks::OpenTicketLink(resource.resourceId.value_or(""));
        // Returns before waiting_ is set, so a ticket can be opened repeatedly and its row stays
        // in the list.
        return;
    }
    NetworkController* session = CollectionReplies::Session();
    // Checked before waiting_ is set; otherwise a tap without a session would block the row, with
    // no reply to release it.
    if (!session) return;
    waiting_ = true;
    CollectionReplies::OpenWaitingPopup();
    session->ActRewardAccept(reward_.rewardId.value_or(""));
}

void UIInboxItem::OnRewardAcceptResponse(const Notification& n) {
    // Other rows get the same notification, and without this test each of them would remove itself
    // for a reward it did not request.
    if (!waiting_) return;
    waiting_ = false;
    CollectionReplies::CloseWaitingPopup();
    auto reply = CollectionReplies::ReplyOf<actRewardAcceptResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        // After an error the row stays, and the inbox is requested anew.
        if (NetworkController* session = CollectionReplies::Session()) session->RetRewardInbox();
        return;
    }
    CollectionReplies::ShowMessage("OnRewardAcceptResponseSuccess");
    // Copied into a local because the row is destroyed next; nothing after DestroyInboxItem uses a
    // member of this object.
    const std::vector<ResourceEntity> credited = reply->resoureList.value_or(std::vector<ResourceEntity>{});
    if (InboxController* screen = gameObject()->GetComponentInParent<InboxController>())
        screen->DestroyInboxItem(gameObject());
    CollectionLinks::ShowCredited(credited);
}

}  // namespace hexfeast
