/*
 * Shows one achievement and lets the player collect its reward. Init copies the entity out of the
 * row's ObjectContainer and draws it; OnClick then opens ticket links and sends at most one accept
 * request, with waiting_ marking the row that expects the reply. Since the reply notification
 * carries to each subscribed row, the handler acts only where waiting_ is set. A server error
 * makes the button live again.
 */
#include "profile/UIAchievementItem.h"

#include "engine/ui/UIBoxCollider.h"
#include "net/NetworkController.h"
#include "net/actAcceptAchievementReward.h"
#include "profile/AchievementController.h"
#include "profile/CollectionLinks.h"
#include "profile/CollectionReplies.h"
#include "profile/ResourceIcon.h"

namespace hexfeast {

namespace {
// AchievementId returns a reference, so the "no id" result needs a string that outlives the call.
const std::string kNoId;
}  // namespace

void UIAchievementItem::Awake() {
    CollectionReplies::Observe<UIAchievementItem>(this, true,
                                                  {{actAcceptAchievementRewardRequest::getNotificationName(),
                                                    &UIAchievementItem::OnAcceptAchievementRewardResponse}});
}

void UIAchievementItem::OnDestroy() {
    CollectionReplies::Observe<UIAchievementItem>(this, false,
                                                  {{actAcceptAchievementRewardRequest::getNotificationName(),
                                                    &UIAchievementItem::OnAcceptAchievementRewardResponse}});
}

const std::string& UIAchievementItem::AchievementId() const {
    return hasEntity_ && entity_.achievementId ? *entity_.achievementId : kNoId;
}

void UIAchievementItem::Init() {
    auto* container = GetComponent<ObjectContainer>();
    const AchievementEntity* stored = container ? container->Get<AchievementEntity>() : nullptr;
    if (!stored) return;
    // The row works on its own copy: MarkAccepted changes this copy and leaves the entity in the
    // container as it was.
    entity_ = *stored;
    hasEntity_ = true;

    // The reward part.
    for (const ResourceEntity& reward : entity_.rewardList) {
        if (engine::UISprite* icon = rewardIcon.get()) {
            if (const auto look = ResourceIcon::Of(reward.resourceType)) {
                icon->spriteName = look->sprite;
                icon->MakePixelPerfect();
            }
        }
        if (engine::UILabel* label = rewardQuantityLabel.get())
            label->setText("x" + std::to_string(reward.resourceQuantity));
        // There is one icon and one quantity label. Without this break each further reward
        // overwrites the one before, and the last quantity stays on show.
        if (firstRewardOnly) break;
    }

    // Title, description and progress.
    const std::string& id = AchievementId();
    CollectionReplies::ShowEntry(titleLabel.get(), id);
    CollectionReplies::ShowEntry(descriptionLabel.get(), id + "_desc");
    const float progress = static_cast<float>(entity_.progress);
    const float require = static_cast<float>(entity_.requireQty);
    if (engine::UILabel* label = progressLabel.get()) {
        // The shown count is capped at the goal: progress 12 of 10 reads "10/10", while 7 of 10
        // reads "7/10".
        const int64_t shown = progress >= require ? entity_.requireQty : entity_.progress;
        label->setText(std::to_string(shown) + "/" + std::to_string(entity_.requireQty));
    }
    // Nothing to reach is reached already: a goal of 0 shows a full bar.
    if (engine::UIProgressBar* bar = progressBar.get())
        bar->setValue(require == 0.f ? 1.f : progress / require);

    if (engine::UISprite* t = tick.get()) {
        t->spriteName = entity_.complete ? "tick_on" : "tick_off";
        t->MakePixelPerfect();
    }
    // Three cases come out of two flags: complete and not accepted gives a live button, complete
    // and accepted a dead one with the accepted text, and not complete a dead one with the
    // not-completed text.
    if (RewardPending())
        SetReceivable(true, "txt_achievement_reward_not_accepted");
    else
        SetReceivable(false,
                      entity_.complete ? "txt_achievement_reward_accepted" : "txt_achievement_not_completed");
}

void UIAchievementItem::SetReceivable(bool receivable, const char* statusKey) {
    if (engine::UISprite* button = receiveButton.get()) {
        // The picture and the touch area change together, so a button drawn as off does not take
        // taps either. The area is looked up on the parent object.
        button->spriteName = receivable ? "btn_geen_small_on" : "btn_geen_small_off";
        if (engine::SceneObject* parent = button->gameObject()->parent())
            if (auto* area = parent->GetComponent<engine::UIBoxCollider>()) area->setEnabled(receivable);
    }
    CollectionReplies::ShowEntry(statusLabel.get(), statusKey);
}

void UIAchievementItem::OnClick() {
    // waiting_ stops a second tap from sending the request again before the reply is in.
    if (!RewardPending() || waiting_) return;
    waiting_ = true;
    SetReceivable(false, "txt_achievement_reward_accepted");
    if (AchievementController* s = screen.get()) s->LastListItemSelectedId = ListItemId;

    bool sent = false;
    // Every ticket reached opens its link, but only the first other reward sends a request, as
    // that request names the whole achievement by progressId. Rewards of ticket, coin, coin thus
    // open one link and send one request. With no session the loop stops with sent still false,
    // and waiting_ is cleared below.
    for (const ResourceEntity& reward : entity_.rewardList) {
        if (reward.resourceType == ResourceEntity::ResourceType::Event_Ticket) {
            CollectionLinks::OpenTicketLink(reward.resourceId.value_or(""));
        } else if (!sent) {
            NetworkController* session = CollectionReplies::Session();
            if (!session) break;
            sent = true;
            CollectionReplies::OpenWaitingPopup();
            CollectionLinks::RecordAchievementRedeemed(AchievementId());
            session->ActAchievementRewardAccept(entity_.progressId.value_or(""));
        }
    }
    // Only tickets: no reply will come, so the row must not wait for someone else's.
    if (!sent) waiting_ = false;
}

void UIAchievementItem::OnAcceptAchievementRewardResponse(const Notification& n) {
    if (!waiting_) return;
    waiting_ = false;
    auto reply = CollectionReplies::ReplyOf<actAcceptAchievementRewardResponse>(n);
    // Success needs no change here, since OnClick already switched the button off; entity_.accept
    // is set separately, through MarkAccepted.
    if (reply && reply->hasException()) SetReceivable(true, "txt_achievement_reward_not_accepted");
}

}  // namespace hexfeast
