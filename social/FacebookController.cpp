/*
 * Works as a state machine driven by notifications: chain_ holds the step being waited for, and
 * the handler of an answer moves it on and sends the next request. The order is own profile,
 * binding, friends, friend list, ranking; EndChain closes the run with the readiness post. The
 * same reply handlers serve refreshes made while chain_ is Idle; they then renew the caches and
 * inform the panels without moving the chain. readyToLogin goes up with the first ranking reply
 * that carries no exception, and opens the cached data to the panels.
 */
#include "social/FacebookController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Manager.h"
#include "engine/services/Services.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/RetryRequestPopup.h"
#include "net/ServerDate.h"
#include "net/actFacebookUpdate.h"
#include "social/FacebookManager.h"

namespace hexfeast {
namespace {

using FM = FacebookManager;

// Called after a popup has been added, so that the new popup's buttons are among those that get
// the effect.
void ApplyButtonEffects() {
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance()) setter->AddButtonEffectToAllPopup();
}

// May return null, after logging it; the chain's steps then call EndChain, since no reply would
// come to move them on.
NetworkController* Session() {
    NetworkController* session = NetworkController::Instance();
    if (!session) engine::Log::Error("social session: no session controller to send through");
    return session;
}

}  // namespace

FacebookController* FacebookController::Instance() {
    return engine::Manager<FacebookController>::FindSurviving();
}

void FacebookController::StartSocialLogin() {
    FacebookManager* manager = FacebookManager::Instance();
    if (manager && Instance()) {
        manager->InitFB();
        return;
    }
    engine::Log::Error("social login without the social managers: the game goes on without social data");
    // Posted here because no chain will run to post it, and the login waits for it.
    NotificationCenter::defaultCenter().PostNotification(nullptr, FM::NOTIFICATION_FACEBOOK_READY);
}

void FacebookController::Awake() {
    // The first instance keeps the place; a later one does not take it over.
    if (!engine::Manager<FacebookController>::Find()) engine::Manager<FacebookController>::Remember(this);
    RetryRequestPopup::RegisterTemplate();
    Observe(true);
}

void FacebookController::OnDestroy() {
    Observe(false);
    engine::Manager<FacebookController>::Forget(this);
}

void FacebookController::Observe(bool on) {
    using C = FacebookController;
    const std::pair<std::string, void (C::*)(const Notification&)> observers[] = {
        {FM::FB_INIT_SUCCESS_NOTIFICATION, &C::OnFacebookInitSuccess},
        {FM::FB_INIT_FAIL_NOTIFICATION, &C::OnFacebookInitFail},
        {FM::FB_LOGIN_SUCCESS_NOTIFICATION, &C::OnFacebookLoginSuccess},
        {FM::GET_MY_PROFILE_SUCCESS_NOTIFICATION, &C::OnMyProfileLoaded},
        {FM::GET_ALL_FRIEND_LIST_SUCCESS_NOTIFICATION, &C::OnAllFriendListLoaded},
        {FM::FB_ERROR_NOTIFICATION, &C::OnFacebookError},
        {actFacebookUpdateRequest::getNotificationName(), &C::OnFacebookUpdateResponse},
        {retPlayerFriendRequest::getNotificationName(), &C::OnLeadboardDataReady},
        {actPlayerRankingRequest::getNotificationName(), &C::OnPlayerRankingResponse},
        {FM::NOTIFICATION_FACEBOOK_READY, &C::OnFacebookReady},
    };
    ObserveTable(this, observers, on);
}

void FacebookController::Post(const std::string& name, engine::TablePtr data) {
    NotificationCenter::defaultCenter().PostNotification(this, name, std::move(data));
}

void FacebookController::Begin(Chain step) {
    chain_ = step;
}

void FacebookController::EndChain() {
    if (chain_ == Chain::Idle) return;
    // Idle is set before the post, because listeners run inside it: they find the chain closed,
    // and a second EndChain from there posts nothing.
    chain_ = Chain::Idle;
    Post(FM::NOTIFICATION_FACEBOOK_READY);
}

void FacebookController::CloseWaitingPopup() {
    waitingPopup_.Close();
}

bool FacebookController::isFacebookLogin() const {
    return engine::Services::Social().IsLoggedIn();
}

// The chain, step by step.

void FacebookController::OnFacebookInitSuccess(const Notification&) {
    // A chain already under way ends in its own readiness.
    if (chain_ != Chain::Idle) return;
    // A chain must be running even when there is nothing to load, since EndChain posts no
    // readiness from Idle.
    Begin(Chain::Profile);
    if (engine::Services::Social().IsLoggedIn()) {
        // This controller hears its own post: OnFacebookLoginSuccess takes over, and lets the
        // chain through because it stands at Profile.
        Post(FM::FB_LOGIN_SUCCESS_NOTIFICATION);
        return;
    }
    // Not logged in: the game goes on without social data until the login button is used.
    EndChain();
}

void FacebookController::OnFacebookInitFail(const Notification&) {
    if (chain_ != Chain::Idle) return;
    engine::Log::Warning("social network did not initialise: the game goes on without social data");
    Begin(Chain::Profile);
    EndChain();
}

void FacebookController::OnFacebookLoginSuccess(const Notification&) {
    // The social data has been loaded before, so a further login only reports readiness and
    // repeats none of the requests.
    if (readyToLogin) {
        Begin(Chain::Profile);
        EndChain();
        return;
    }
    // A login button pressed while a chain runs does not start a second one.
    if (chain_ != Chain::Idle && chain_ != Chain::Profile) return;
    Begin(Chain::Profile);
    if (FacebookManager* manager = FacebookManager::Instance())
        manager->LoadPlayerProfile();
    else
        EndChain();
}

// The controller's own posts are skipped because EndChain has already set Idle; a listener may
// have begun a new chain since, which must not be reset here.
void FacebookController::OnFacebookReady(const Notification& n) {
    // The wrapper's own readiness (a failed own profile) ends the running chain.
    if (n.sender.get() != this) chain_ = Chain::Idle;
}

void FacebookController::OnMyProfileLoaded(const Notification& n) {
    const engine::Value* profile = n.data ? n.data->Find("profile") : nullptr;
    myProfile = profile ? profile->TryAs<FacebookUserPtr>().value_or(nullptr) : nullptr;
    if (!myProfile) return;
    // Runs beside the chain: no step waits for the picture, and its failure does not end the
    // login.
    if (FacebookManager* manager = FacebookManager::Instance()) manager->doLoadProfilePic(myProfile, true);
    waitingPopup_.Open();
    Begin(Chain::Binding);
    if (NetworkController* session = Session())
        session->ActFacebookUpdate(myProfile->id, myProfile->name);
    else
        EndChain();
}

void FacebookController::OnFacebookUpdateResponse(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actFacebookUpdateResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CloseWaitingPopup();
        if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>())
            popup->SetLocalize(std::to_string(reply->getException()->errorCode), "", nullptr, "");
        ApplyButtonEffects();
        EndChain();
        return;
    }
    // A reply that comes outside a chain leaves chain_ alone, but the friends are still loaded
    // anew.
    if (chain_ == Chain::Binding) Begin(Chain::Friends);
    if (FacebookManager* manager = FacebookManager::Instance()) manager->GetFriendsInfo();
}

void FacebookController::OnAllFriendListLoaded(const Notification& n) {
    if (!n.data) return;
    const engine::Value* installed = n.data->Find("installedFriendlist");
    const engine::Value* total = n.data->Find("totalFriend");
    auto list = installed ? installed->TryAs<std::shared_ptr<FacebookUserList>>().value_or(nullptr) : nullptr;
    // totalFriend has to be present as text, though its value is not used here; an empty text
    // passes.
    if (!list || !total || !total->Is<std::string>()) return;
    friendIds.clear();
    for (const auto& user : *list)
        if (user) friendIds.push_back(user->id);
    if (chain_ == Chain::Friends) Begin(Chain::FriendList);
    // A freshly loaded list starts with the full number of resends, whatever an earlier one used
    // up.
    friendListResends_ = 0;
    if (NetworkController* session = Session())
        session->RetPlayerFriend(friendIds);
    else
        EndChain();
}

void FacebookController::OnLeadboardDataReady(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<retPlayerFriendResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        CloseWaitingPopup();
        EndChain();
        return;
    }
    // Looks for the player's own row. Its socialProfile shows whether the server already knows the
    // binding made two steps before; the pointer stays valid as long as reply holds the list.
    const FriendEntity* self = nullptr;
    if (reply->friendList)
        for (const FriendEntity& f : *reply->friendList)
            if (f.self) {
                self = &f;
                break;
            }
    if (!self || !self->socialProfile) {
        // The server has not linked the social profile yet: ask again a little later, a few times.
        if (friendListResends_ < MaxFriendListResends) {
            // With a limit of 5, the first reply without the profile raises the count to 1 and the
            // fifth to 5; the sixth finds it at 5 and gives up. The chain stays at its step
            // meanwhile.
            ++friendListResends_;
            StartCoroutine(ResendFriendList(), "ResendFriendList");
            return;
        }
        engine::Log::Warning("social session: the friend list never showed the own social profile");
        CloseWaitingPopup();
        EndChain();
        return;
    }
    // The cache and the posted table share one reply object, so a change made to it later shows on
    // both sides.
    friendListCache = reply;
    Post(LEADBOARD_CONTROLLER_INIT_NOTIFICATION, engine::Table::Make({{"data", engine::Value::Of(reply)}}));
    // In a refresh after a game chain_ is Idle and stays so, while the ranking is still asked for.
    if (chain_ == Chain::FriendList) Begin(Chain::Ranking);
    if (NetworkController* session = Session())
        session->ActPlayerRanking(friendIds);
    else
        EndChain();
}

engine::Task FacebookController::ResendFriendList() {
    co_await engine::WaitForSeconds(FriendListResendDelay);
    if (NetworkController* session = Session())
        session->RetPlayerFriend(friendIds);
    else
        EndChain();
}

void FacebookController::OnPlayerRankingResponse(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actPlayerRankingResponse>(n);
    if (!reply) return;
    // Closed before the exception check, so that a refused ranking does not leave the waiting
    // popup up.
    CloseWaitingPopup();
    if (reply->hasException()) {
        EndChain();
        return;
    }
    rankingCache = reply;
    // The entity is copied into an object of its own, so listeners cannot alter the cached reply
    // through it. A reply without an entity posts nothing.
    if (reply->rankResultEntity)
        Post(
            LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION,
            engine::Table::Make(
                {{"data", engine::Value::Of(std::make_shared<RankResultEntity>(*reply->rankResultEntity))}}));
    // Only the first good reply completes the login; later ones just renew the cache and the
    // panels.
    if (!readyToLogin) {
        readyToLogin = true;
        EndChain();
    }
}

void FacebookController::OnFacebookError(const Notification& n) {
    if (!n.data) return;
    const engine::Value* error = n.data->Find("error");
    const std::optional<std::string> text = error ? error->TryAs<std::string>() : std::nullopt;
    // The friends request was a step of the chain: without it there is no social data.
    if (chain_ == Chain::Friends) {
        CloseWaitingPopup();
        EndChain();
    }
    // An empty text stands for a plain cancel: the chain has ended above, but no error popup is
    // shown.
    if (!text || text->empty()) return;
    if (RetryRequestPopup* popup = PopupManager::Instance()->Add<RetryRequestPopup>()) {
        popup->HiddenButtonYes();
        popup->SetContent("ERROR:" + *text);
    }
    ApplyButtonEffects();
}

// The cached data for panels that open later.

void FacebookController::fetchCachedInviteControllerData() {
    if (readyToLogin) Post(FM::INVITE_CONTROLLER_INIT_NOTIFICATION);
}

void FacebookController::fetchCachedLeaderBoardControllerData() {
    // Before the first ranking reply there may be no friend list to hand out.
    if (!readyToLogin) return;
    Post(LEADBOARD_CONTROLLER_INIT_NOTIFICATION,
         engine::Table::Make({{"data", engine::Value::Of(friendListCache)}}));
    // Unlike the live reply, the cached one is posted even without an entity, so a listener has to
    // take a null rank. It is handed out once: the reset below leaves the next panel with the
    // friend list alone until a new ranking reply arrives.
    if (rankingCache) {
        std::shared_ptr<RankResultEntity> rank;
        if (rankingCache->rankResultEntity)
            rank = std::make_shared<RankResultEntity>(*rankingCache->rankResultEntity);
        Post(LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION,
             engine::Table::Make({{"data", engine::Value::Of(rank)}}));
        rankingCache.reset();
    }
}

void FacebookController::updateFacebookCacheWhenEndGame() {
    if (!readyToLogin || !friendListCache || !friendListCache->rankResetDate) return;
    // A reference into the cached reply: the cut below changes the stored text itself. Everything
    // from the last dot on goes, so "12:30:00.0" becomes "12:30:00"; a second call finds no dot
    // and cuts nothing.
    std::string& text = *friendListCache->rankResetDate;
    if (const size_t dot = text.rfind('.'); dot != std::string::npos) text = text.substr(0, dot);
    const std::optional<DateTime> reset = ServerDate::Parse(text);
    if (!reset) {
        engine::Log::Warning("social session: the ranking reset date is not a date: ", text);
        return;
    }
    NetworkController* session = Session();
    if (!session) return;
    // The server's moment on the device's clock, by the offset measured at the last profile reply.
    DateTime resetOnDevice = *reset;
    // With the server two hours ahead of the device, a reset at 10:00 server time becomes 08:00
    // here. Without a profile reply the date is used as it stands.
    if (const auto& profile = session->playerProfileResponse)
        resetOnDevice = *reset - (profile->serverDate - profile->localDate);
    // A negative difference means the reset has passed. The reply then runs through
    // OnLeadboardDataReady, which renews the friend list and asks for the ranking too.
    if (resetOnDevice - ServerDate::UtcNow() < DateTime::duration::zero()) {
        friendListResends_ = 0;
        session->RetPlayerFriend(friendIds);
    }
}

// The same refresh without looking at the reset date.
void FacebookController::testUpdateFacebookCacheWhenEndGame() {
    if (!readyToLogin) return;
    if (NetworkController* session = Session()) session->RetPlayerFriend(friendIds);
}

}  // namespace hexfeast
