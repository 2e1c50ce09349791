/*
 * Keeps the achievement rows, the count of waiting rewards and the bubble in step with the
 * session's cached reply. Enabling the screen renders the cache or sends a request, whose
 * notification leads to the same Render. Rows are built the first time and refilled afterwards;
 * both ways end by recounting and closing the waiting popup. An accepted reward marks its row
 * locally instead of fetching the list again.
 */
#include "profile/AchievementController.h"

#include "engine/core/Resources.h"
#include "frame/ObjectContainer.h"
#include "frame/Utilities.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/actAcceptAchievementReward.h"
#include "profile/CollectionLinks.h"
#include "profile/CollectionReplies.h"
#include "profile/UIAchievementItem.h"

namespace hexfeast {

namespace {

// A reply without a list counts as zero achievements; the static empty vector lets this return a
// reference that stays valid.
const std::vector<AchievementEntity>& Achievements(const retPlayerAchievementResponse& reply) {
    static const std::vector<AchievementEntity> none;
    return reply.achieveList ? *reply.achieveList : none;
}

// Just these three fields decide whether a row is refilled; a change in another field alone leaves
// the row as it is.
bool SameState(const AchievementEntity& a, const AchievementEntity& b) {
    return a.accept == b.accept && a.complete == b.complete && a.progress == b.progress;
}

}  // namespace

// Subscribing and unsubscribing share one handler table, so a handler added here is also removed.
// The subscription lasts from Awake to OnDestroy and is not dropped when the screen is disabled.
void AchievementController::Observe(bool on) {
    CollectionReplies::Observe<AchievementController>(
        this, on,
        {{actAcceptAchievementRewardRequest::getNotificationName(),
          &AchievementController::OnAcceptAchievementRewardResponse},
         {retPlayerAchievementRequest::getNotificationName(), &AchievementController::OnAchievementReply}});
}

void AchievementController::Awake() {
    if (grid) Utilities::destroyAllChildByGameObject(grid->gameObject());
    Observe(true);
}

void AchievementController::OnDestroy() {
    Observe(false);
}

void AchievementController::OnEnable() {
    NetworkController* session = CollectionReplies::Session();
    if (!session) return;
    CollectionReplies::OpenWaitingPopup();
    if (session->playerAchievementResponse) {
        // The flag stops a second request when the screen is hidden and shown again before the
        // first answer arrives.
        Render(session->playerAchievementResponse);
    } else if (!awaitingReply_) {
        // Nothing cached: ask, whatever the session's refresh marks say.
        awaitingReply_ = true;
        session->needAchievementRefreshLogin = true;
        session->RetAchievement();
    }
}

// Handles just the answer this screen asked for in OnEnable; replies to other callers, such as
// ReflashAchievementData, are ignored here.
void AchievementController::OnAchievementReply(const Notification& n) {
    if (!awaitingReply_) return;
    // Cleared before the reply is examined, so after a failure the next OnEnable can ask again.
    awaitingReply_ = false;
    auto reply = CollectionReplies::ReplyOf<retPlayerAchievementResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        // Closes the waiting popup before the error message opens.
        Finish();
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        return;
    }
    Render(reply);
}

void AchievementController::Render(const std::shared_ptr<retPlayerAchievementResponse>& reply) {
    if (rows_.empty())
        BuildAchievementList(reply);
    else
        UpdateAchievementList(reply);
    if (engine::UIScrollView* view = scrollView.get()) view->ResetPosition();
}

// Gives null for an index past the end, a row object that is gone or a row without the item
// component, so callers test just the result.
UIAchievementItem* AchievementController::Row(size_t index) const {
    engine::SceneObject* row = index < rows_.size() ? rows_[index].get() : nullptr;
    return row ? row->GetComponent<UIAchievementItem>() : nullptr;
}

// Throws away the old rows and creates one per achievement, in list order. Row i shows list entry
// i, which is what lets UpdateAchievementList compare by position later. An unusable reply, or a
// missing grid or template, leaves the screen with no rows and a count of 0.
void AchievementController::BuildAchievementList(const std::shared_ptr<retPlayerAchievementResponse>& reply) {
    if (grid) Utilities::destroyAllChildByGameObject(grid->gameObject());
    rows_.clear();
    NumRewardNotAccepted = 0;
    if (reply && !reply->hasException() && grid && itemTemplate) {
        rendered_ = reply;
        ButtonEffectSetter* effects = ButtonEffectSetter::Instance();
        const auto& list = Achievements(*reply);
        for (size_t i = 0; i < list.size(); ++i) {
            engine::SceneObject* row = engine::Instantiate(itemTemplate, grid->gameObject());
            row->setName("AchievementItem_" + std::to_string(i));
            // The item learns its screen and index before the container receives the achievement.
            if (auto* item = row->GetComponent<UIAchievementItem>()) {
                item->screen = this;
                item->ListItemId = static_cast<int>(i);
            }
            auto* container = row->GetComponent<ObjectContainer>();
            if (!container) container = row->AddComponent<ObjectContainer>();
            container->Set(list[i], true);
            if (effects) effects->AddButtonEffectByTag(row);
            rows_.emplace_back(row);
        }
        // Laid out once, after the last row exists.
        grid->Reposition();
    }
    RecountPending();
    Finish();
}

// Compares by position and refills just the rows whose state differs. With 20 rows and 20 entries
// where one progress went from 3 to 4, one row is refilled; with 21 entries everything is rebuilt.
// A reply already rendered, known by its pointer, skips the comparison and goes straight to the
// recount.
void AchievementController::UpdateAchievementList(
    const std::shared_ptr<retPlayerAchievementResponse>& reply) {
    if (reply && !reply->hasException() && reply != rendered_) {
        const auto& list = Achievements(*reply);
        if (rows_.size() == list.size()) {
            for (size_t i = 0; i < list.size(); ++i) {
                const UIAchievementItem* row = Row(i);
                const AchievementEntity* shown = row ? row->achievement() : nullptr;
                if (!shown || !SameState(*shown, list[i])) UpdateAchievementRow(static_cast<int>(i), list[i]);
            }
            rendered_ = reply;
        } else {
            // The build does its own recount and finish, hence the return.
            BuildAchievementList(reply);
            return;
        }
    }
    RecountPending();
    Finish();
}

// The index must be below rows_.size(), as it is not checked here.
void AchievementController::UpdateAchievementRow(int index, const AchievementEntity& achievement) {
    engine::SceneObject* row = rows_[static_cast<size_t>(index)].get();
    if (!row) return;
    if (auto* container = row->GetComponent<ObjectContainer>()) container->Set(achievement, true);
}

// Counts from the rows and not from the reply, so rewards marked accepted locally are left out.
// With three pending rows and one just accepted, the result is 2.
void AchievementController::RecountPending() {
    NumRewardNotAccepted = 0;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (const UIAchievementItem* row = Row(i); row && row->RewardPending()) ++NumRewardNotAccepted;
}

void AchievementController::Finish() {
    ShowOrHideBubble();
    CollectionReplies::CloseWaitingPopup();
}

void AchievementController::ShowOrHideBubble() {
    if (UINumOfAchievement* b = bubble.get()) b->ShowOrHideAchievementBubble(NumRewardNotAccepted);
}

void AchievementController::OnAcceptAchievementRewardResponse(const Notification& n) {
    CollectionReplies::CloseWaitingPopup();
    auto reply = CollectionReplies::ReplyOf<actAcceptAchievementRewardResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        return;
    }
    CollectionReplies::ShowMessage("OnRewardAcceptResponseSuccess");
    std::vector<ResourceEntity> credited;
    // A missing reward list is treated as an empty one.
    for (const RewardEntity& r : reply->rewardList.value_or(std::vector<RewardEntity>{}))
        credited.push_back(r.resourceEntity);
    CollectionLinks::ShowCredited(credited);
    // The row that asked counts as accepted from now on; the count is taken again from the rows.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (UIAchievementItem* row = Row(i); row && row->waiting()) row->MarkAccepted();
    RecountPending();
    ShowOrHideBubble();
}

// Fetches the achievements afresh under a waiting popup, reusing a loading popup that is already
// on top. Without a session it does nothing.
engine::Task AchievementController::ReflashAchievementData(bool update) {
    NetworkController* session = CollectionReplies::Session();
    if (!session) co_return;
    if (!PopupManager::Instance()->GetToppestPopup<LoadingPopup>()) CollectionReplies::OpenWaitingPopup();
    // The old reply must go before the wait below, which would otherwise end at once on the stale
    // data.
    session->playerAchievementResponse.reset();
    session->RetAchievement();
    co_await engine::WaitUntil([] {
        NetworkController* s = CollectionReplies::Session();
        return !s || s->playerAchievementResponse != nullptr;
    });
    if (update && session->playerAchievementResponse)
        UpdateAchievementList(session->playerAchievementResponse);
    CollectionReplies::CloseWaitingPopup();
}

}  // namespace hexfeast
