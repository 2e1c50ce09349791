#include "profile/UINumberOfMail.h"

#include <algorithm>

#include "net/NetworkController.h"
#include "net/actRewardAccept.h"
#include "net/actRewardAcceptAll.h"
#include "profile/CollectionReplies.h"
#include "profile/RewardExpiry.h"

namespace hexfeast {

void UINumberOfMail::Observe(bool on) {
    CollectionReplies::Observe<UINumberOfMail>(
        this, on,
        {{actRewardAcceptRequest::getNotificationName(), &UINumberOfMail::OnRewardAcceptResponse},
         {actRewardAcceptAllRequest::getNotificationName(), &UINumberOfMail::OnRewardAcceptAllResponse}});
}

void UINumberOfMail::Awake() {
    Observe(true);
}

void UINumberOfMail::OnDestroy() {
    Observe(false);
}

void UINumberOfMail::OnEnable() {
    NetworkController* session = CollectionReplies::Session();
    if (!session || !session->rewardInboxResponse || session->rewardInboxResponse->hasException()) return;
    const auto& rewards = session->rewardInboxResponse->rewardList;
    count_ = rewards ? static_cast<int>(
                           std::count_if(rewards->begin(), rewards->end(), RewardExpiry::IsUnexpiredReward))
                     : 0;
    Show();
}

void UINumberOfMail::Start() {
    if (count_ == 0) HideMailBadge();
}

void UINumberOfMail::Show() {
    if (count_ <= 0)
        HideMailBadge();
    else
        ShowMailBadge(count_);
}

void UINumberOfMail::ShowMailBadge(int count) {
    if (engine::UILabel* label = countLabel.get()) {
        label->setText(std::to_string(std::min(count, MaxShown)));
        label->setEnabled(true);
    }
    if (engine::UISprite* sprite = badge.get()) sprite->setEnabled(true);
}

void UINumberOfMail::HideMailBadge() {
    if (engine::UILabel* label = countLabel.get()) label->setEnabled(false);
    if (engine::UISprite* sprite = badge.get()) sprite->setEnabled(false);
}

void UINumberOfMail::OnRewardAcceptResponse(const Notification& n) {
    auto reply = CollectionReplies::ReplyOf<actRewardAcceptResponse>(n);
    if (!reply || reply->hasException()) return;
    --count_;
    Show();
}

void UINumberOfMail::OnRewardAcceptAllResponse(const Notification& n) {
    auto reply = CollectionReplies::ReplyOf<actRewardAcceptAllResponse>(n);
    if (!reply || reply->hasException()) return;
    // Tickets left on the server are not counted again until the inbox is fetched anew.
    count_ = 0;
    HideMailBadge();
}

}  // namespace hexfeast
