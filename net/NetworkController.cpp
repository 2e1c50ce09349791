/*
 * Runs the session by notifications: Awake registers one table of observers, and the replies and
 * errors named there arrive as calls to the handlers. Registration leads to login, and a login
 * reply sends the ten data-set queries, whose handlers fill caches and flags until the set is
 * complete and the social login starts. While a staged reload runs, the profile, inventory, inbox
 * and event handlers drive that chain instead. Errors open popups, and a retry waits briefly,
 * resends the requests and counts the answers in pendingRetries_ to know when its waiting popup
 * can close.
 */
#include "net/NetworkController.h"

#include <utility>

#include "content/GameLanguage.h"
#include "content/LocalizationSetter.h"
#include "engine/core/Log.h"
#include "engine/core/Manager.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/TouchBlockerPopup.h"
#include "net/NetworkManager.h"
#include "net/RetryRequestPopup.h"
#include "profile/EventHolder.h"
#include "profile/ProfileManager.h"
#include "social/FacebookController.h"

namespace hexfeast {
namespace {

void ApplyButtonEffects() {
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance()) setter->AddButtonEffectToAllPopup();
}

// A popup that is already closing is left alone, so it is not destroyed a second time.
template <typename T>
void CloseTopmost(PopupManager& popups) {
    if (T* popup = popups.GetToppestPopup<T>(); popup && !popup->isClosing()) popup->Destroy();
}

}  // namespace

NetworkController* NetworkController::Instance() {
    return engine::Manager<NetworkController>::FindSurviving();
}

void NetworkController::Awake() {
    // An instance already remembered keeps its place; this one is remembered only when there is
    // none.
    if (!engine::Manager<NetworkController>::Find()) engine::Manager<NetworkController>::Remember(this);
    RetryRequestPopup::RegisterTemplate();
    Observe(true);
    NetworkManager::SetReloadHandler(
        [](NetworkManager&, const NetworkException& exception, const std::shared_ptr<BaseRequest>&) {
            // The controller is looked up when the handler runs instead of being captured, so the
            // handler holds no pointer that could outlive it.
            if (NetworkController* controller = Instance()) controller->ShowReloadPopup(exception);
        });
}

void NetworkController::OnDestroy() {
    Observe(false);
    // Without a controller the transport's own reload notice must come back, never silence.
    NetworkManager::SetReloadHandler({});
    engine::Manager<NetworkController>::Forget(this);
}

// One table serves both registering and removing, so what Awake switches on, OnDestroy switches
// off; a new reply handler needs just a row here.
void NetworkController::Observe(bool on) {
    using C = NetworkController;
    const std::pair<std::string, void (C::*)(const Notification&)> observers[] = {
        {NetworkManager::NOTIFICATION_NETWORK_ERROR, &C::OnNetworkError},
        {NetworkManager::NOTIFICATION_RETRY_REQUEST, &C::OnRetryRequestDone},
        {actPlayerRegisterRequest::getNotificationName(), &C::OnRegister},
        {actPlayerLoginRequest::getNotificationName(), &C::OnLogin},
        {retPlayerProfileRequest::getNotificationName(), &C::OnRetPlayerProfile},
        {retPlayerInventoryRequest::getNotificationName(), &C::OnRetPlayerInventory},
        {retPlayerDictionaryRequest::getNotificationName(), &C::OnRetPlayerDictionary},
        {retEventRequest::getNotificationName(), &C::OnRetEvent},
        {retIAPProductRequest::getNotificationName(), &C::OnRetIAPProduct},
        {retGameProductRequest::getNotificationName(), &C::OnRetGameProduct},
        {retGachaPoolRequest::getNotificationName(), &C::OnRetGachaPool},
        {retStickerNoticeRequest::getNotificationName(), &C::OnRetStickerNotice},
        {retRewardInboxRequest::getNotificationName(), &C::OnRetRewardInbox},
        {retMainGameMascotRequest::getNotificationName(), &C::OnRetMainGameMascot},
        {retPlayerAchievementRequest::getNotificationName(), &C::OnRetPlayerAchievement},
        {NOTIFICATION_FACEBOOK_READY, &C::OnFacebookReady},
    };
    ObserveTable(this, observers, on);
}

// First sends go through here; resends are handed to the transport's RetryRequest instead.
void NetworkController::Send(std::shared_ptr<BaseRequest> request) {
    NetworkManager::Instance()->SendRequest(std::move(request));
}

// Achievements have no flag here, so a failed achievement query can't hold up the login.
bool NetworkController::DatasetComplete() const {
    return profileLoaded && inventoryLoaded && dictionaryLoaded && eventLoaded && iapProductLoaded &&
           gameProductLoaded && gachaPoolLoaded && stickerNoticeLoaded && rewardInboxLoaded &&
           mainGameMascotLoaded;
}

void NetworkController::Register() {
    sessionRequest_ = std::make_shared<actPlayerRegisterRequest>();
    Send(sessionRequest_);
}

void NetworkController::Login(const std::string& languageCode) {
    // This has to drop along with the data-set flags: while it is set, CheckLoginDatasetComplete
    // does nothing and ShowLoginErrorPopup stays silent.
    loginSuccessful = false;
    // Makes the next RetAchievement send its query, whatever was fetched before.
    needAchievementRefreshLogin = true;
    // A second login waits for the whole data set again.
    for (bool* flag : {&profileLoaded, &inventoryLoaded, &dictionaryLoaded, &eventLoaded, &iapProductLoaded,
                       &gameProductLoaded, &gachaPoolLoaded, &stickerNoticeLoaded, &rewardInboxLoaded,
                       &mainGameMascotLoaded})
        *flag = false;
    loginLanguage_ = languageCode;
    ProfileManager* profile = ProfileManager::instance();
    if (!profile) engine::Log::Error("login without a profile store: no refresh id to send");
    // Without a profile store the request still goes out, with an empty refresh id.
    sessionRequest_ = std::make_shared<actPlayerLoginRequest>(
        profile ? profile->getRefresh_id() : std::string(), languageCode);
    Send(sessionRequest_);
}

void NetworkController::OnRegister(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actPlayerRegisterResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        ShowErrorCodePopup(*reply->getException());
        return;
    }
    // The new refresh id has to be stored before the Login call below, which reads it back from
    // the profile store.
    if (ProfileManager* profile = ProfileManager::instance()) {
        profile->setRefresh_id(reply->refreshId.value_or(""), true);
        if (reply->playerEntity) profile->setPlayerID(reply->playerEntity->playerId, true);
    } else {
        engine::Log::Error("registered without a profile store: the new refresh id is lost");
    }
    // English stands in when there is no localization setter.
    const LocalizationSetter* language = LocalizationSetter::instance();
    Login(GameLanguageName(language ? language->gameLanguage() : GameLanguage::en));
}

void NetworkController::OnLogin(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<actPlayerLoginResponse>(n);
    if (!reply) return;
    if (reply->hasException()) {
        ShowErrorCodePopup(*reply->getException());
        return;
    }
    // The token must be set before the queries go out, since they build their requests from it.
    accessToken = reply->accessToken.value_or("");
    RetPlayerProfile();
    RetPlayerInventory();
    RetPlayerDictionary();
    RetEvent();
    RetIAPProduct();
    RetGameProduct(0);
    RetGachaPool();
    RetStickerNotice();
    RetRewardInbox();
    // This sends the retMainGameMascot query, whose reply sets the tenth flag,
    // mainGameMascotLoaded.
    RetMascotSkillInfo();
}

// A failure leaves cache and flag untouched, so the login can't complete on it. On success the
// cache is filled and the flag set before the check, because the check may start the social login
// at once.
template <typename T>
bool NetworkController::TakeDatasetReply(const Notification& n, std::shared_ptr<T>& cache, bool& flag) {
    auto reply = NetworkManager::ReplyAs<T>(n);
    if (!reply) return false;
    if (reply->hasException()) {
        ShowLoginErrorPopup(*reply->getException());
        return false;
    }
    cache = std::move(reply);
    flag = true;
    CheckLoginDatasetComplete();
    return true;
}

// Only the reply of the current stage moves the chain: at reloadStage_ 2, ContinueReload(2) starts
// stage 3, while ContinueReload(1) returns false and changes nothing.
bool NetworkController::ContinueReload(int32_t stage) {
    if (!isReloadingAfterRestart || reloadStage_ != stage) return false;
    restartSceneReload(stage + 1);
    return true;
}

// The four replies of the staged reload keep the old cache when they fail, so the chain always
// reaches its end.
void NetworkController::OnRetPlayerProfile(const Notification& n) {
    // Within the reload the reply bypasses the login path: no flag changes and no login popup
    // opens. The cache is replaced before ContinueReload, because stage 2 refreshes the top panel
    // straight away.
    if (isReloadingAfterRestart && reloadStage_ == 1) {
        if (auto reply = NetworkManager::ReplyAs<retPlayerProfileResponse>(n);
            reply && !reply->hasException())
            playerProfileResponse = std::move(reply);
        ContinueReload(1);
        return;
    }
    TakeDatasetReply(n, playerProfileResponse, profileLoaded);
}

void NetworkController::OnRetPlayerInventory(const Notification& n) {
    // A failed inventory reply leaves the old inventory in place, and stage 3 still begins.
    if (isReloadingAfterRestart && reloadStage_ == 2) {
        if (auto reply = NetworkManager::ReplyAs<retPlayerInventoryResponse>(n);
            reply && !reply->hasException())
            playerInventoryResponse = std::move(reply);
        ContinueReload(2);
        return;
    }
    TakeDatasetReply(n, playerInventoryResponse, inventoryLoaded);
}

void NetworkController::OnRetRewardInbox(const Notification& n) {
    // An inbox reply that comes at another time, such as one from a later RetRewardInbox, takes
    // the login path below.
    if (isReloadingAfterRestart && reloadStage_ == 3) {
        if (auto reply = NetworkManager::ReplyAs<retRewardInboxResponse>(n); reply && !reply->hasException())
            rewardInboxResponse = std::move(reply);
        ContinueReload(3);
        return;
    }
    TakeDatasetReply(n, rewardInboxResponse, rewardInboxLoaded);
}

void NetworkController::OnRetEvent(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<retEventResponse>(n);
    const bool ok = reply && !reply->hasException();
    // Events go to EventHolder instead of a cache here, in login and reload alike. A good reply
    // without a list hands over an empty one, while a failed reply leaves the held events as they
    // are.
    if (ok) EventHolder::Instance().SetEvents(reply->eventList.value_or(std::vector<EventEntity>{}));
    if (isReloadingAfterRestart && reloadStage_ == 4) {
        ContinueReload(4);
        return;
    }
    // The test for a missing reply waits until here so that the reload chain above moves on even
    // without one.
    if (!reply) return;
    if (!ok) {
        ShowLoginErrorPopup(*reply->getException());
        return;
    }
    eventLoaded = true;
    CheckLoginDatasetComplete();
}

void NetworkController::OnRetPlayerDictionary(const Notification& n) {
    TakeDatasetReply(n, playerDictionaryResponse, dictionaryLoaded);
}
void NetworkController::OnRetIAPProduct(const Notification& n) {
    TakeDatasetReply(n, iapProductResponse, iapProductLoaded);
}
void NetworkController::OnRetGameProduct(const Notification& n) {
    TakeDatasetReply(n, gameProductResponse, gameProductLoaded);
}
void NetworkController::OnRetGachaPool(const Notification& n) {
    TakeDatasetReply(n, gachaPoolResponse, gachaPoolLoaded);
}
void NetworkController::OnRetStickerNotice(const Notification& n) {
    TakeDatasetReply(n, stickerNoticeResponse, stickerNoticeLoaded);
}
void NetworkController::OnRetMainGameMascot(const Notification& n) {
    TakeDatasetReply(n, mainGameMascotResponse, mainGameMascotLoaded);
}

void NetworkController::OnRetPlayerAchievement(const Notification& n) {
    // Achievements lie outside login and reload, so a failure just keeps the last reply and opens
    // no popup.
    if (auto reply = NetworkManager::ReplyAs<retPlayerAchievementResponse>(n);
        reply && !reply->hasException())
        playerAchievementResponse = std::move(reply);
}

void NetworkController::CheckLoginDatasetComplete() {
    // Replies of later refreshes also come through here with the set complete; loginSuccessful
    // keeps them from starting the social login again.
    if (!DatasetComplete() || loginSuccessful) return;
    loginSuccessful = true;
    FacebookController::StartSocialLogin();
}

// The last step of the login. It tests no flag, so each readiness notification announces a
// completion.
void NetworkController::OnFacebookReady(const Notification&) {
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_LOGIN_COMPLETE);
}

void NetworkController::ShowLoginErrorPopup(const NetworkException& exception) {
    // Once the login is complete, a failed refresh opens no popup here.
    if (loginSuccessful) return;
    PopupManager& popups = *PopupManager::Instance();
    // Several of the ten queries may fail together: the first opens the popup and posts the login
    // failure, and while that popup is up the others return here.
    if (popups.GetToppestPopup<ConfirmPopup>()) return;
    CloseTopmost<TouchBlockerPopup>(popups);
    // Its way on is the title screen's start button, which the login failure shows again.
    if (ConfirmPopup* popup = popups.Add<ConfirmPopup>())
        popup->SetLocalize(std::to_string(exception.errorCode));
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_LOGIN_FAIL);
}

// Network errors and the manual retry.

RetryRequestPopup* NetworkController::OpenRetryPopup(std::vector<std::shared_ptr<BaseRequest>> requests) {
    // The result can be null, which each caller tests before setting a text.
    RetryRequestPopup* popup = PopupManager::Instance()->Add<RetryRequestPopup>();
    if (popup) popup->requests = std::move(requests);
    return popup;
}

void NetworkController::OnNetworkError(const Notification& n) {
    PopupManager& popups = *PopupManager::Instance();
    CloseTopmost<LoadingPopup>(popups);
    CloseTopmost<TouchBlockerPopup>(popups);
    // A waiting popup that is closing ends its retry: reference and count are dropped together, so
    // the next retry starts from zero.
    if (retryLoadingPopup && retryLoadingPopup->isClosing()) {
        retryLoadingPopup.reset();
        pendingRetries_ = 0;
    }
    const std::shared_ptr<NetworkException> exception = NetworkManager::ExceptionOf(n);
    std::shared_ptr<BaseRequest> request = NetworkManager::RequestOf(n);
    // Failures that come together share one popup, whose Yes resends them all; once a reload is
    // all that is left, the reload starts everything again.
    if (RetryRequestPopup* open = popups.GetToppestPopup<RetryRequestPopup>(); open && !open->isClosing()) {
        if (request && open->HasYes()) open->requests.push_back(std::move(request));
        return;
    }
    std::vector<std::shared_ptr<BaseRequest>> requests;
    if (request) requests.push_back(std::move(request));
    RetryRequestPopup* popup = OpenRetryPopup(std::move(requests));
    if (!popup) return;
    // A missing exception counts as Unknown, so the HttpError case below can read the exception
    // without a test.
    const NetworkErrorType type = exception ? exception->errorType : NetworkErrorType::Unknown;
    switch (type) {
        case NetworkErrorType::NoConnection:
            popup->SetLocalize("NoConnection");
            break;
        case NetworkErrorType::ServerError:
            popup->SetLocalize("ServerError");
            break;
        case NetworkErrorType::HttpError:
            popup->SetLocalize("HttpError", {}, nullptr, std::to_string(exception->errorCode));
            break;
        default:
            popup->SetContent("ERROR:" + (exception ? exception->errorMsg.value_or("") : std::string()));
            break;
    }
    ApplyButtonEffects();
}

void NetworkController::ShowErrorCodePopup(const NetworkException& exception) {
    std::vector<std::shared_ptr<BaseRequest>> requests;
    // When OnRegister or OnLogin calls this, sessionRequest_ is the request that was just refused,
    // so Yes repeats that step.
    if (sessionRequest_) requests.push_back(sessionRequest_);
    if (RetryRequestPopup* popup = OpenRetryPopup(std::move(requests)))
        popup->SetLocalize(std::to_string(exception.errorCode));
    ApplyButtonEffects();
}

void NetworkController::ShowReloadPopup(const NetworkException& exception) {
    PopupManager& popups = *PopupManager::Instance();
    // Only a waiting popup gives way; anything else the player is reading stays.
    if (auto* top = dynamic_cast<LoadingPopup*>(popups.GetToppestPopup()); top && !top->isClosing())
        top->Destroy();
    if (RetryRequestPopup* open = popups.GetToppestPopup<RetryRequestPopup>(); open && !open->isClosing()) {
        // Without a Yes the open popup already offers only the reload, and a second one would add
        // nothing.
        if (!open->HasYes()) return;
        // The reload sends everything again, so a retry still offered is moot.
        open->Destroy();
    }
    RetryRequestPopup* popup = OpenRetryPopup({});
    if (!popup) return;
    popup->HiddenButtonYes();
    popup->SetLocalize(std::to_string(exception.errorCode));
    ApplyButtonEffects();
}

void NetworkController::RetryRequest() {
    RetryRequest({});
}

void NetworkController::RetryRequest(std::vector<std::shared_ptr<BaseRequest>> requests) {
    // The waiting popup of an earlier retry goes first, because retryLoadingPopup can follow just
    // one.
    if (retryLoadingPopup && !retryLoadingPopup->isClosing()) retryLoadingPopup->Destroy();
    retryLoadingPopup = PopupManager::Instance()->Add<MascotLoadingPopup>();
    StartCoroutine(DelayedRetry(std::move(requests)), "DelayedRetry");
}

// The vector comes by value, so the coroutine owns the requests across the wait, after the caller
// has returned.
engine::Task NetworkController::DelayedRetry(std::vector<std::shared_ptr<BaseRequest>> requests) {
    co_await engine::WaitForSeconds(RetryDelaySeconds);
    NetworkManager* transport = NetworkManager::Instance();
    if (requests.empty() && transport->lastFailedRequest()) {
        // Set before the resend, here and below, so that an answer finds the count in place
        // however soon it comes.
        pendingRetries_ = 1;
        CallNetworkManagerRetryRequest();
        co_return;
    }
    if (requests.empty()) {
        // Nothing to resend: the waiting popup must not stay.
        if (retryLoadingPopup && !retryLoadingPopup->isClosing()) retryLoadingPopup->Destroy();
        retryLoadingPopup.reset();
        co_return;
    }
    pendingRetries_ = static_cast<int>(requests.size());
    for (auto& request : requests) transport->RetryRequest(std::move(request));
}

void NetworkController::CallNetworkManagerRetryRequest() {
    NetworkManager::Instance()->RetryRequest();
}

void NetworkController::OnRetryRequestDone(const Notification&) {
    // With three resends the count starts at 3; the first two answers lower it to 2 and 1 and
    // return here, and the third brings it to 0 and closes the popup. A count already at 0 is not
    // lowered further, and the popup is closed just the same.
    if (pendingRetries_ > 0 && --pendingRetries_ > 0) return;
    if (retryLoadingPopup && !retryLoadingPopup->isClosing()) retryLoadingPopup->Destroy();
    retryLoadingPopup.reset();
}

}  // namespace hexfeast
