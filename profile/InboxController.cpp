/*
 * Builds the reward rows from one reply and keeps that reply and the session's cached one in step
 * as rewards are received. Showing the screen leads to OnRetRewardInbox, at once with a cached
 * reply or later through OnInboxReply, and current_ then remembers which reply the rows stand for.
 * A single receipt comes back through DestroyInboxItem. Receiving all runs from the click to a
 * confirmation notice, a request and its reply, which clears the rows and current_ together.
 */
#include "profile/InboxController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "frame/ObjectContainer.h"
#include "frame/Utilities.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/actRewardAcceptAll.h"
#include "profile/CollectionLinks.h"
#include "profile/CollectionReplies.h"
#include "profile/ConfirmRewardAcceptAllPopup.h"
#include "profile/RewardExpiry.h"
#include "profile/UIInboxItem.h"

namespace hexfeast {

namespace {

bool IsTicket(const RewardEntity& r) {
    return r.resourceEntity.resourceType == ResourceEntity::ResourceType::Event_Ticket;
}

// Removes the first reward with this id; a missing list or an unknown id changes nothing.
void DropReward(std::optional<std::vector<RewardEntity>>& list, const std::optional<std::string>& rewardId) {
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(),
                           [&](const RewardEntity& r) { return r.rewardId == rewardId; });
    if (it != list->end()) list->erase(it);
}

}  // namespace

// One table serves both adding and removing, so Awake and OnDestroy can't drift apart when a
// notification is added.
void InboxController::Observe(bool on) {
    CollectionReplies::Observe<InboxController>(
        this, on,
        {{ConfirmRewardAcceptAllPopup::NOTIFICATION_CONFIRM_REWARD_ACCEPT_ALL_POPUP,
          &InboxController::OnConfirmAcceptAll},
         {actRewardAcceptAllRequest::getNotificationName(), &InboxController::OnRewardAcceptAllResponse},
         {retRewardInboxRequest::getNotificationName(), &InboxController::OnInboxReply}});
}

void InboxController::Awake() {
    if (!grid && scrollView) grid = scrollView->gameObject()->GetComponentInChildren<engine::UIGrid>(true);
    Observe(true);
}

void InboxController::OnDestroy() {
    Observe(false);
}

void InboxController::OnEnable() {
    NetworkController* session = CollectionReplies::Session();
    if (!session) return;
    CollectionReplies::OpenWaitingPopup();
    if (session->rewardInboxResponse) {
        OnRetRewardInbox(session->rewardInboxResponse);
    } else if (!awaitingInbox_) {
        // Hiding and showing the screen again before the answer arrives sends no second request.
        awaitingInbox_ = true;
        session->RetRewardInbox();
    }
}

void InboxController::OnInboxReply(const Notification& n) {
    if (!awaitingInbox_) return;
    // Cleared before the reply is examined, so after a failed one the next showing can ask again.
    awaitingInbox_ = false;
    auto reply = CollectionReplies::ReplyOf<retRewardInboxResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CollectionReplies::CloseWaitingPopup();
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        return;
    }
    OnRetRewardInbox(reply);
}

void InboxController::OnRetRewardInbox(const std::shared_ptr<retRewardInboxResponse>& reply) {
    CollectionReplies::CloseWaitingPopup();
    if (reply->hasException()) return;
    // A named local, because the reference below may bind to it and is read until the rows are
    // built.
    const std::vector<RewardEntity> none;
    const std::vector<RewardEntity>& rewards = reply->rewardList ? *reply->rewardList : none;
    // The same count is taken as the same list: the rows stay (their contents are not compared).
    if (current_ && current_->rewardList.value_or(none).size() == rewards.size()) return;

    DestroyRows();
    current_ = reply;
    // Pointers into the reply's own list; they hold because nothing changes that list while this
    // method runs.
    std::vector<const RewardEntity*> shown;
    for (const RewardEntity& r : rewards)
        if (RewardExpiry::IsUnexpiredReward(r)) shown.push_back(&r);
    // Soonest expiry first: what is about to be lost is at the top. Unreadable expiries go last.
    std::stable_sort(shown.begin(), shown.end(), [](const RewardEntity* a, const RewardEntity* b) {
        const auto ea = RewardExpiry::ExpiryDate(*a), eb = RewardExpiry::ExpiryDate(*b);
        // With a date on one side only, the dated reward goes first. Two rewards without a date
        // compare as equal, and the stable sort leaves them in the reply's order.
        if (!ea || !eb) return ea.has_value() && !eb.has_value();
        return *ea < *eb;
    });
    engine::SceneObject* parent = grid ? grid->gameObject() : nullptr;
    if (!parent || !itemTemplate) return;
    ButtonEffectSetter* effects = ButtonEffectSetter::Instance();
    for (const RewardEntity* r : shown) {
        engine::SceneObject* row = engine::Instantiate(itemTemplate, parent);
        auto* container = row->GetComponent<ObjectContainer>();
        if (!container) container = row->AddComponent<ObjectContainer>();
        container->Set(*r, true);
        if (effects) effects->AddButtonEffectByTag(row);
    }
    grid->Reposition();
}

void InboxController::DestroyRows() {
    if (grid) Utilities::destroyAllChildByGameObject(grid->gameObject());
}

// Takes the reward out of the data before the row goes, since the id is read from the row's own
// item.
void InboxController::DestroyInboxItem(engine::SceneObject* row) {
    if (!row) return;
    if (auto* item = row->GetComponent<UIInboxItem>()) {
        const auto& id = item->reward().rewardId;
        if (current_) DropReward(current_->rewardList, id);
        // The cached reply loses the reward as well, so every later showing agrees with the server.
        NetworkController* session = CollectionReplies::Session();
        // When the cache and current_ are the same object, the reward has already been dropped
        // above.
        if (session && session->rewardInboxResponse && session->rewardInboxResponse != current_)
            DropReward(session->rewardInboxResponse->rewardList, id);
    }
    engine::Destroy(row);
    StartCoroutine(Reposition());
}

engine::Task InboxController::Reposition() {
    // The row goes at the end of the frame; the grid lays out what is left after that.
    co_await engine::WaitForFixedUpdate{};
    // Tested again after the wait, since the grid may have gone in the meantime.
    if (grid) grid->Reposition();
}

void InboxController::OnClickRewardAcceptAll() {
    if (!current_ || !current_->rewardList) return;
    const auto& rewards = *current_->rewardList;
    // The confirmation opens only if at least one reward is not a ticket. Two tickets do nothing,
    // a ticket and one other reward open it, and an empty list also ends here.
    if (std::none_of(rewards.begin(), rewards.end(), [](const RewardEntity& r) { return !IsTicket(r); }))
        return;
    PopupManager::Instance()->Add<ConfirmRewardAcceptAllPopup>();
    CollectionReplies::ApplyButtonEffects();
}

void InboxController::OnConfirmAcceptAll(const Notification& n) {
    if (!n.data || !n.data->GetOr<bool>("result", false)) return;
    NetworkController* session = CollectionReplies::Session();
    if (!session || !current_) return;
    CollectionReplies::OpenWaitingPopup();
    // The list goes out as the reply holds it, not as the rows show it: the expiry filter of the
    // build is not applied.
    session->ActRewardAcceptAll(current_->rewardList.value_or(std::vector<RewardEntity>{}));
}

void InboxController::OnRewardAcceptAllResponse(const Notification& n) {
    CollectionReplies::CloseWaitingPopup();
    auto reply = CollectionReplies::ReplyOf<actRewardAcceptAllResponse>(n);
    if (!reply) return;
    NetworkController* session = CollectionReplies::Session();
    if (reply->hasException()) {
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        if (session) session->RetRewardInbox();
        return;
    }
    CollectionReplies::ShowMessage("OnRewardAcceptAllResponseSuccess");
    // Without the reset, the count test in OnRetRewardInbox could mistake a new list for the old
    // one: three rewards accepted and three new ones arriving would leave the screen without rows.
    current_.reset();
    DestroyRows();
    CollectionLinks::ShowCredited(reply->resoureList.value_or(std::vector<ResourceEntity>{}));
    if (session) session->RetRewardInbox();
}

}  // namespace hexfeast
