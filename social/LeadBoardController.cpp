/*
 * Shows the friends' weekly ranking with a countdown to its reset, and animates the player's own
 * row upwards after a better score. Init stores the server's reply in reply_, which the rows, the
 * heart handlers and the lift all read and change, and builds one row per friend. updateScore only
 * stores a score; the next OnEnable starts the Reposition task, which moves the row and ends in
 * FinishLift. FinishLift settles the ranks and undoes the lift, also when the panel is hidden or a
 * new list arrives midway.
 */
#include "social/LeadBoardController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "frame/NotificationCenter.h"
#include "frame/ObjectContainer.h"
#include "frame/ObserveTable.h"
#include "frame/Utilities.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actHeartGiveawayAll.h"
#include "profile/CollectionReplies.h"
#include "social/FacebookController.h"
#include "social/SocialTexts.h"
#include "social/UILeadBoardItem.h"

namespace hexfeast {
namespace {

using namespace std::chrono;
using engine::SceneObject;
using engine::Vec3;

const std::vector<FriendEntity>& NoEntries() {
    // Static, so that friendList can return a reference even when there is no reply.
    static const std::vector<FriendEntity> none;
    return none;
}

float LocalY(const SceneObject* o) {
    return o->transform().localPosition().y;
}

}  // namespace

void LeadBoardController::Observe(bool on) {
    using C = LeadBoardController;
    const std::pair<std::string, void (C::*)(const Notification&)> observers[] = {
        {FacebookController::LEADBOARD_CONTROLLER_INIT_NOTIFICATION, &C::Init},
        {FacebookController::LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION, &C::SetRankResultEntity},
        {UILeadBoardItem::NOTIFICATION_HEART_GIVEAWAY, &C::OnHeartGiveaway},
        {actHeartGiveawayAllRequest::getNotificationName(), &C::OnHeartGiveawayAllResponse},
    };
    ObserveTable(this, observers, on);
}

void LeadBoardController::Awake() {
    // The flag keeps a panel that has already received its list from being put back to the login
    // prompt.
    if (!initialised_) {
        if (contentRoot) contentRoot->SetActive(false);
        if (loginPrompt) loginPrompt->SetActive(true);
        setRankResetRemainTime(microseconds::zero());
    }
    // Registered before the cached data is fetched, so that a notification posted during that call
    // reaches Init.
    Observe(true);
    if (FacebookController* social = FacebookController::Instance())
        social->fetchCachedLeaderBoardControllerData();
}

void LeadBoardController::OnDestroy() {
    Observe(false);
    // The blocker is a popup outside this panel's own rows, so it is closed here by hand; the
    // ranks are not settled, as the panel is going away.
    if (lift_ && lift_->blocker) lift_->blocker->Destroy();
    lift_.reset();
    rowsByFriend_.clear();
}

void LeadBoardController::OnEnable() {
    // A score of 0 means none is waiting. The check on animating_ prevents a second task from
    // starting beside a running one.
    if (newScore_ != 0 && !animating_ && contentRoot && contentRoot->activeSelf())
        StartCoroutine(Reposition(), "Reposition");
    ShowRankResultPopup();
}

void LeadBoardController::OnDisable() {
    // The lift's task stops with the panel; what it holds (the blocker, the lifted row) is let go.
    if (lift_) FinishLift();
    // A lift stopped before it began keeps its score for the next showing.
    if (!lift_) animating_ = false;
    ClosePanelPopups();
}

void LeadBoardController::ClosePanelPopups() {
    // Only what this panel opened: a popup of someone else's request is theirs to close.
    for (auto& popup : panelPopups_)
        if (popup && !popup->isClosing()) popup->Destroy();
    panelPopups_.clear();
}

void LeadBoardController::Update() {
    SetRemindTimeLabel();
}

void LeadBoardController::updateScore(int64_t score) {
    FacebookController* social = FacebookController::Instance();
    // The score is only noted here; the lift starts when the panel is next enabled with its
    // content active.
    if (social && social->getReadyToLogin()) newScore_ = score;
}

const std::vector<FriendEntity>& LeadBoardController::friendList() const {
    return reply_ && reply_->friendList ? *reply_->friendList : NoEntries();
}

SceneObject* LeadBoardController::RowOf(int64_t playerId) const {
    auto it = rowsByFriend_.find(playerId);
    return it == rowsByFriend_.end() ? nullptr : it->second.get();
}

// The pointer leads into the reply's vector, so sorting that list or replacing reply_ makes it
// stale; Reposition asks again after its sort.
FriendEntity* LeadBoardController::OwnEntry() {
    if (!reply_ || !reply_->friendList) return nullptr;
    for (FriendEntity& f : *reply_->friendList)
        if (f.self) return &f;
    return nullptr;
}

// The friend list and the countdown.

void LeadBoardController::Init(const Notification& n) {
    const engine::Value* data = n.data ? n.data->Find("data") : nullptr;
    auto reply = data ? data->TryAs<std::shared_ptr<retPlayerFriendResponse>>().value_or(nullptr) : nullptr;
    // A notification without a usable reply leaves the present list and countdown as they are.
    if (!reply) return;
    // Must come before reply_ is replaced and the rows are rebuilt: the running lift settles its
    // ranks in the old list and puts back the old row.
    if (lift_) FinishLift();
    initialised_ = true;
    reply_ = reply;
    BuildFriendRows();
    resetMoment_.reset();
    if (reply->rankResetDate) {
        std::string& text = *reply->rankResetDate;
        // Cuts the text from its last dot before parsing, so an ending such as 12:30:00.0 becomes
        // 12:30:00.
        if (const size_t dot = text.rfind('.'); dot != std::string::npos) text = text.substr(0, dot);
        if (const std::optional<DateTime> reset = ServerDate::Parse(text)) {
            resetMoment_ = *reset;
            const NetworkController* session = NetworkController::Instance();
            // Moves the reset from the server's clock to the local one, against which UtcNow is
            // compared. If the server stamp reads 14:00 and the local stamp 12:00, the difference
            // is 2 hours, and a reset at 20:00 becomes 18:00.
            if (session && session->playerProfileResponse)
                resetMoment_ = *reset - (session->playerProfileResponse->serverDate -
                                         session->playerProfileResponse->localDate);
        } else {
            engine::Log::Warning("leaderboard: the ranking reset date is not a date: ", text);
        }
    }
    // Zero stands for no countdown, so a reset that has already passed is entered as one
    // microsecond; the next Update then finds it over and asks for the new list.
    setRankResetRemainTime(resetMoment_ ? std::max(*resetMoment_ - ServerDate::UtcNow(), microseconds(1))
                                        : microseconds::zero());
    if (contentRoot) contentRoot->SetActive(true);
    if (loginPrompt) loginPrompt->SetActive(false);
}

void LeadBoardController::BuildFriendRows() {
    if (!grid && scrollView) grid = scrollView->gameObject()->GetComponentInChildren<engine::UIGrid>(true);
    const bool shown = contentRoot && contentRoot->activeSelf();
    // The restriction is lifted while rows come and go and restored after the layout, only when
    // the content is showing.
    if (shown && scrollView) scrollView->restrictWithinPanel = false;
    if (grid) Utilities::destroyAllChildByGameObject(grid->gameObject());
    // Both lookups are emptied before the early return, so without a grid or template they do not
    // point at the rows just removed.
    rowsByFriend_.clear();
    ownRow_.reset();
    if (!grid || !rowTemplate) return;
    ButtonEffectSetter* effects = ButtonEffectSetter::Instance();
    for (const FriendEntity& entry : friendList()) {
        SceneObject* row = engine::Instantiate(rowTemplate, grid->gameObject());
        auto* container = row->GetComponent<ObjectContainer>();
        if (!container) container = row->AddComponent<ObjectContainer>();
        container->Set(entry, true);
        if (effects) effects->AddButtonEffectByTag(row);
        rowsByFriend_[entry.playerId] = row;
        if (entry.self) ownRow_ = row;
    }
    grid->Reposition();
    if (shown && scrollView) scrollView->restrictWithinPanel = true;
    // The view's position after the layout counts as the top of the list; CenterOn and Reposition
    // measure their scrolling limits from it.
    if (scrollView) listTopPosition_ = scrollView->gameObject()->transform().localPosition();
}

void LeadBoardController::setRankResetRemainTime(microseconds value) {
    remain_ = value;
    if (engine::UILabel* label = countdownLabel.get())
        label->setText(SocialTexts::RemainText(value, contentRoot && contentRoot->activeSelf()));
}

void LeadBoardController::SetRemindTimeLabel() {
    // Once the remaining time has reached zero the clock is not read again for this date; later
    // updates go straight to the refresh step until Init sets a new one.
    if (!resetMoment_ || remain_ == microseconds::zero()) {
        setRankResetRemainTime(microseconds::zero());
        if (!resetMoment_) return;
    } else {
        const microseconds left = *resetMoment_ - ServerDate::UtcNow();
        if (left > microseconds::zero()) {
            setRankResetRemainTime(left);
            return;
        }
        setRankResetRemainTime(microseconds::zero());
    }
    // The reset has passed: the new week's list is asked for, and again only after a pause while
    // the server still answers with a passed date.
    if (!contentRoot || !contentRoot->activeSelf()) return;
    const float now = engine::Time::realtimeSinceStartup();
    // The first refresh goes out at once because the time is unset. Init does not clear it, so a
    // reply that still carries a passed date cannot cause a request every frame.
    if (lastResetRefresh_ && now - *lastResetRefresh_ < MinResetRefreshSeconds) return;
    lastResetRefresh_ = now;
    if (FacebookController* social = FacebookController::Instance()) social->updateFacebookCacheWhenEndGame();
}

// Last week's ranking result.

void LeadBoardController::SetRankResultEntity(const Notification& n) {
    const engine::Value* data = n.data ? n.data->Find("data") : nullptr;
    pendingRankResult_ = data ? data->TryAs<std::shared_ptr<RankResultEntity>>().value_or(nullptr) : nullptr;
    // On a hidden panel the result stays pending, and OnEnable shows it.
    if (contentRoot && contentRoot->activeInHierarchy()) ShowRankResultPopup();
}

void LeadBoardController::ShowRankResultPopup() {
    // The result is taken out before it is checked, so it is shown at most once and one that fails
    // the checks is dropped as well.
    const std::shared_ptr<RankResultEntity> result = std::move(pendingRankResult_);
    pendingRankResult_.reset();
    if (!result || result->rank <= 0 || !result->eligible) return;
    if (ConfirmPopup* popup = PopupManager::Instance()->Queue<ConfirmPopup>()) {
        popup->SetContent(SocialTexts::RankResultText(*result));
        panelPopups_.emplace_back(popup);
    }
    CollectionReplies::ApplyButtonEffects();
}

// Hearts.

void LeadBoardController::OnClickHeartGiveawayAll() {
    NetworkController* session = NetworkController::Instance();
    // Refused while an earlier request is unanswered, and while a lift is running or about to
    // begin.
    if (!session || awaitingGiveAll_ || animating_) return;
    std::vector<int64_t> ids;
    // Only friends without a giveaway date are included. The list may be empty, and the request is
    // sent all the same.
    for (const FriendEntity& f : friendList())
        if (!f.self && f.heartGiveawayDate.value_or("").empty()) ids.push_back(f.playerId);
    awaitingGiveAll_ = true;
    waitingPopup_.Open();
    session->ActHeartGiveawayAll(ids);
}

void LeadBoardController::OnHeartGiveawayAllResponse(const Notification& n) {
    // Only the answer to this panel's own request.
    if (!awaitingGiveAll_) return;
    // Cleared before the reply is examined, so an error or unreadable reply still lets the button
    // work again.
    awaitingGiveAll_ = false;
    waitingPopup_.Close();
    auto reply = NetworkManager::ReplyAs<actHeartGiveawayAllResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        return;
    }
    const NetworkController* session = NetworkController::Instance();
    const std::string today =
        SocialTexts::ShortDate(session ? session->getServerTime() : ServerDate::UtcNow());
    if (reply_ && reply_->friendList)
        for (FriendEntity& f : *reply_->friendList)
            if (!f.self) f.heartGiveawayDate = today;
    BuildFriendRows();
    CollectionReplies::ShowMessage("OnHeartGiveawayAllSuccess");
}

void LeadBoardController::OnHeartGiveaway(const Notification& n) {
    const engine::Value* data = n.data ? n.data->Find("FriendEntity") : nullptr;
    auto given = data ? data->TryAs<std::shared_ptr<FriendEntity>>().value_or(nullptr) : nullptr;
    if (!given || !reply_ || !reply_->friendList) return;
    // Only the stored entry changes and no row is rebuilt; with a date set, the friend is left out
    // of the next give-to-all list.
    for (FriendEntity& f : *reply_->friendList)
        if (f.playerId == given->playerId) f.heartGiveawayDate = given->heartGiveawayDate;
}

// The rank lift after a game.

void LeadBoardController::Refresh(SceneObject* row, const FriendEntity& entry) {
    if (!row) return;
    if (auto* container = row->GetComponent<ObjectContainer>()) container->Set(entry, true);
}

Vec3 LeadBoardController::CenterOn(SceneObject* row, float) {
    if (!row || !scrollView || !grid) return {};
    SceneObject* view = scrollView->gameObject();
    const float rowY = LocalY(row);
    const float cellHeight = grid->cellHeight;
    const float viewHeight = scrollView->panel() ? scrollView->panel()->viewHeight() : 0.f;
    const float scrollY = LocalY(view);
    // Distance that brings the row to the middle of the view, allowing for the present scroll.
    // With cells of 100, a view of 400, top and scroll at 0 and no centerOffset, a row at -500
    // gives a = -350 and the list moves up 350. The first row, at 0, gives a = 150, which would
    // pull the list below its top, so the else branch returns it to the top.
    const float a = rowY - (cellHeight * 0.5f - viewHeight * 0.5f) - (listTopPosition_.y - scrollY);
    if (scrollY - a + centerOffset.y > listTopPosition_.y)
        scrollView->MoveRelative(Vec3{0.f, -a, 0.f} + centerOffset);
    else
        scrollView->MoveRelative({0.f, listTopPosition_.y - scrollY, 0.f});
    return view->transform().localPosition();
}

void LeadBoardController::Scroll(Vec3 delta, float duration) {
    if (!scrollView) return;
    SceneObject* view = scrollView->gameObject();
    engine::Tween::LocalMove(view, view->transform().localPosition() + delta, duration)
        ->SetEase(engine::Ease::InOutCubic);
    // The clip offset runs against the view's movement by the same amount and with the same
    // easing, so the visible window stays in place while the rows pass through it. The reference
    // guards against the panel being destroyed during the tween.
    if (engine::UIPanel* panel = scrollView->panel()) {
        engine::Ref<engine::UIPanel> ref(panel);
        engine::Tween::To<engine::Vec2>([ref] { return ref ? ref->clipOffset : engine::Vec2{}; },
                                        [ref](engine::Vec2 v) {
                                            if (ref) ref->clipOffset = v;
                                        },
                                        panel->clipOffset - delta.xy(), duration)
            ->SetEase(engine::Ease::InOutCubic)
            .SetTarget(panel);
    }
}

engine::Task LeadBoardController::Reposition() {
    // Set before the wait, while lift_ is still empty; OnDisable tells by this pair that the lift
    // has not begun and keeps the score.
    animating_ = true;
    co_await engine::WaitForEndOfFrame{};
    FriendEntity* own = OwnEntry();
    SceneObject* row = ownRow_.get();
    if (!own || !row || !grid || !scrollView || !liftPanel) {
        // With no own entry or row, or no view to animate in, the score is dropped and not tried
        // again.
        newScore_ = 0;
        animating_ = false;
        co_return;
    }
    grid->animateSmoothly = true;
    lift_.emplace();
    lift_->blocker = PopupManager::Instance()->Add<TouchBlockerPopup>();
    const int64_t originScore = own->gameProfile.weeklyHighscore;
    lift_->originScore = originScore;
    const float originY = LocalY(row);
    if (newScore_ < originScore) {
        engine::Log::Error("Bug,newScore should not smaller than originScore.");
        engine::Log::Error("originScore:", originScore, " newScore:", newScore_);
    }
    const Vec3 centred = CenterOn(row, 0.f);
    lift_->newRank = own->rank;
    float targetY = std::numeric_limits<float>::lowest();
    bool found = false;

    std::vector<FriendEntity>& list = *reply_->friendList;
    std::stable_sort(list.begin(), list.end(), [](const FriendEntity& a, const FriendEntity& b) {
        return a.gameProfile.weeklyHighscore > b.gameProfile.weeklyHighscore;
    });
    // The sort moves entries within the vector, so the earlier pointer may now lead to another
    // friend.
    own = OwnEntry();
    for (const FriendEntity& f : list) {
        // The first entry not above the new score marks the place to take. With 900, 700 and the
        // player's 500 at ranks 1 to 3, a new score of 800 stops at 700 and gives rank 2. A player
        // who passes nobody stops at an entry with their own old score, which is still in the list
        // here.
        if (f.gameProfile.weeklyHighscore > newScore_) continue;
        lift_->newRank = f.rank;
        for (const FriendEntity& same : list)
            if (same.gameProfile.weeklyHighscore == f.gameProfile.weeklyHighscore)
                if (SceneObject* r = RowOf(same.playerId)) targetY = std::max(targetY, LocalY(r));
        found = true;
        break;
    }

    own->gameProfile.weeklyHighscore = newScore_;
    Refresh(row, *own);
    // The row leaves the list so that scrolling no longer carries it; rowLifted tells FinishLift
    // to put it back and lower the sorting orders by the same amount.
    row->SetParent(liftPanel->gameObject(), true);
    lift_->rowLifted = true;
    for (engine::UIPanel* p : row->GetComponentsInChildren<engine::UIPanel>(true))
        p->sortingOrder += sortingLift;

    const Vec3 scrollMove = found ? Vec3{0.f, originY - targetY, 0.f} : Vec3{};
    Vec3 rowMove{};
    // The list should slide down by the whole climb under a resting row, but it may not pass its
    // top. With the top at 0, centred at 350 and a climb from -500 to 0, scrollMove is -500; the
    // list can move only -350, and the row itself rises the other 150.
    if (listTopPosition_.y > scrollMove.y + centred.y) {
        rowMove = (listTopPosition_ - centred) - scrollMove;
        Scroll(listTopPosition_ - centred, 1.f);
    } else {
        Scroll(scrollMove, 1.f);
    }
    // Without a change of place there is nothing to animate, and the lift is settled at once.
    if (scrollMove.y != 0.f) {
        const Vec3 at = row->transform().localPosition();
        engine::Tween::LocalMoveX(row, at.x + 200.f, 1.f)->SetEase(engine::Ease::InOutQuad);
        if (rowMove.y != 0.f)
            engine::Tween::LocalMoveY(row, at.y + rowMove.y * 0.5f, 1.f)->SetEase(engine::Ease::InCubic);
        co_await engine::WaitForSeconds(1.f);
        engine::Tween::LocalMoveX(row, at.x + 10.f, 0.5f)->SetEase(engine::Ease::InOutQuad);
        if (rowMove.y != 0.f)
            engine::Tween::LocalMoveY(row, at.y + rowMove.y, 0.5f)->SetEase(engine::Ease::OutCubic);
        co_await engine::WaitForSeconds(0.25f);
        // The two waits make 0.45 seconds, a little less than the 0.5 second tweens; FinishLift
        // brings what is left of them to its end.
        co_await engine::WaitForSeconds(0.2f);
    }
    // The task is ending by itself here, so it must not be stopped from within.
    FinishLift(false);
}

void LeadBoardController::FinishLift(bool stopTask) {
    if (!lift_) return;
    // Taken out of lift_ first, so a nested call returns at the check above and the lift is
    // settled once.
    Lift lift = std::move(*lift_);
    lift_.reset();
    if (stopTask) StopCoroutine("Reposition");
    FriendEntity* own = OwnEntry();
    SceneObject* row = ownRow_.get();
    if (own && lift.rowLifted) {
        own->rank = lift.newRank;
        for (FriendEntity& f : *reply_->friendList) {
            if (f.self) continue;
            // Each friend who was level with or above the old score and is now below the new one
            // drops a rank. Going from 500 to 800 moves the friend with 700 from 2 to 3; one with
            // exactly 800 keeps the rank and shares it. This needs newScore_, which is therefore
            // cleared only further down.
            if (f.gameProfile.weeklyHighscore >= lift.originScore &&
                f.gameProfile.weeklyHighscore < newScore_) {
                ++f.rank;
                Refresh(RowOf(f.playerId), f);
            }
        }
        Refresh(row, *own);
    }
    if (row) {
        // The tweens are finished and removed before the row changes parent, as their target
        // positions belong to the lift panel.
        engine::TweenManager::CompleteByTarget(row);
        engine::TweenManager::KillByTarget(row);
        if (lift.rowLifted) {
            if (grid) row->SetParent(grid->gameObject(), true);
            for (engine::UIPanel* p : row->GetComponentsInChildren<engine::UIPanel>(true))
                p->sortingOrder -= sortingLift;
        }
    }
    if (grid) grid->Reposition();
    // When all rows fit in the view, as 3 rows of 100 do in 400, the position reached now is taken
    // as the new top.
    if (scrollView && grid && scrollView->panel() &&
        scrollView->panel()->viewHeight() > static_cast<float>(friendList().size()) * grid->cellHeight)
        listTopPosition_ = scrollView->gameObject()->transform().localPosition();
    if (lift.blocker && !lift.blocker->isClosing()) lift.blocker->Destroy();
    newScore_ = 0;
    // Switched off only after the layout above, which still uses the smooth movement turned on by
    // Reposition.
    if (grid) grid->animateSmoothly = false;
    animating_ = false;
}

}  // namespace hexfeast
