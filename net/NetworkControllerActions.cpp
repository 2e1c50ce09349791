// The session's action methods, its two reload chains and its server-time estimate.
#include <algorithm>
#include <utility>

#include "frame/NotificationCenter.h"
#include "frame/UITopPanel.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/StoreReceipt.h"
#include "net/actAcceptAchievementReward.h"
#include "net/actAppVerify.h"
#include "net/actDessertEnjoyFinish.h"
#include "net/actDessertEnjoyStart.h"
#include "net/actDessertShare.h"
#include "net/actFacebookUpdate.h"
#include "net/actFriendInvite.h"
#include "net/actFriendInviteAll.h"
#include "net/actGachaDraw.h"
#include "net/actGameFinish.h"
#include "net/actGamePostFinish.h"
#include "net/actGameStart.h"
#include "net/actHeartGiveaway.h"
#include "net/actHeartGiveawayAll.h"
#include "net/actIAPProductPurchase.h"
#include "net/actIAPPurchaseCancel.h"
#include "net/actPaymentVerify.h"
#include "net/actPlayerRanking.h"
#include "net/actProductPurchase.h"
#include "net/actRewardAccept.h"
#include "net/actRewardAcceptAll.h"
#include "net/retDessertShareEntitle.h"
#include "net/retFriendInviteRecord.h"
#include "net/retLatestLangBuild.h"
#include "net/retPlayerFriend.h"
#include "profile/ProfileManager.h"

namespace hexfeast {
namespace {

// Posts a cached reply in a table under "data", using the name of the request that fetched it, so
// observers of that name run without a new query.
void Post(NetworkController* sender, const std::string& name, const std::shared_ptr<BaseResponse>& cached) {
    NotificationCenter::defaultCenter().PostNotification(
        sender, name, engine::Table::Make({{"data", engine::Value::Of(cached)}}));
}

}  // namespace

// Takes no access token, as RetLangBuild does not either, so neither needs anything from a login.
void NetworkController::ActAppVerify(const std::string& appVersion, const std::string& appBuild) {
    Send(std::make_shared<actAppVerifyRequest>(appVersion, appBuild));
}
void NetworkController::RetLangBuild(const std::string& langBuild, const std::string& langCode) {
    // The request takes the language code before the build, the reverse of this method's own
    // order. Both are strings, so the compiler would not notice a swap.
    Send(std::make_shared<retLatestLangBuildRequest>(langCode, langBuild, true));
}
void NetworkController::RetPlayerProfile() {
    Send(std::make_shared<retPlayerProfileRequest>(accessToken));
}
void NetworkController::RetPlayerInventory() {
    Send(std::make_shared<retPlayerInventoryRequest>(accessToken));
}
void NetworkController::RetPlayerDictionary() {
    Send(std::make_shared<retPlayerDictionaryRequest>(accessToken));
}
void NetworkController::RetEvent() {
    Send(std::make_shared<retEventRequest>(accessToken));
}
// The only one of the ten data-set queries that is built without the access token.
void NetworkController::RetStickerNotice() {
    Send(std::make_shared<retStickerNoticeRequest>(0, "zh_Hant"));
}
void NetworkController::RetIAPProduct() {
    Send(std::make_shared<retIAPProductRequest>(accessToken));
}
void NetworkController::RetGameProduct(int64_t productType) {
    Send(std::make_shared<retGameProductRequest>(accessToken, productType));
}
void NetworkController::RetGachaPool() {
    Send(std::make_shared<retGachaPoolRequest>(accessToken));
}
// The reply lands in mainGameMascotResponse through OnRetMainGameMascot.
void NetworkController::RetMascotSkillInfo() {
    Send(std::make_shared<retMainGameMascotRequest>(accessToken));
}
void NetworkController::RetDessertShareEntitle() {
    Send(std::make_shared<retDessertShareEntitleRequest>(accessToken));
}
void NetworkController::ActDessertEnjoyStart(const std::string& dessertId) {
    Send(std::make_shared<actDessertEnjoyStartRequest>(accessToken, dessertId));
}
void NetworkController::ActDessertEnjoyFinish(const MascotInventoryEntity& mascot) {
    Send(std::make_shared<actDessertEnjoyFinishRequest>(accessToken, mascot));
}
void NetworkController::ActDessertShare() {
    Send(std::make_shared<actDessertShareRequest>(accessToken));
}
void NetworkController::ActGachaDraw(const std::string& poolId, const std::string& comboId,
                                     int64_t eventDiscount) {
    Send(std::make_shared<actGachaDrawRequest>(accessToken, poolId, comboId, eventDiscount));
}
void NetworkController::ActGameStart(const std::vector<MascotInventoryEntity>& mascots, bool tutorial) {
    Send(std::make_shared<actGameStartRequest>(accessToken, mascots, tutorial));
}
void NetworkController::ActGameFinish(int64_t score, int64_t gold, int64_t exp, int64_t maxCombo) {
    Send(std::make_shared<actGameFinishRequest>(accessToken, score, gold, exp, maxCombo));
}
void NetworkController::ActGamePostFinish(const std::string& recordId, int64_t videoCombo) {
    Send(std::make_shared<actGamePostFinishRequest>(accessToken, recordId, videoCombo));
}
void NetworkController::ActProductPurchase(const std::string& productId, int32_t eventBonus) {
    Send(std::make_shared<actProductPurchaseRequest>(accessToken, productId, eventBonus));
}
void NetworkController::ActIAPProductPurchase(const std::string& productId, int32_t eventBonus) {
    Send(std::make_shared<actIAPProductPurchaseRequest>(accessToken, productId, eventBonus));
}
void NetworkController::ActPaymentVerify(const std::string& receipt) {
    // The receipt text is split into platform, data and signature, which are passed on separately
    // together with the profile's receipt token; without a profile store that token is empty.
    const Receipt r = ReadReceipt(receipt);
    const ProfileManager* profile = ProfileManager::instance();
    Send(std::make_shared<actPaymentVerifyRequest>(accessToken, r.platform, r.data,
                                                   profile ? profile->getIAPReceiptToken() : std::string(),
                                                   r.signature));
}
void NetworkController::ActIAPPurchaseCancel() {
    Send(std::make_shared<actIAPPurchaseCancelRequest>(accessToken));
}
void NetworkController::ActRewardAccept(const std::string& rewardId) {
    Send(std::make_shared<actRewardAcceptRequest>(accessToken, rewardId));
}
void NetworkController::ActRewardAcceptAll(const std::vector<RewardEntity>& rewards) {
    // Event tickets are left out of a copy, so the caller's list stays whole: of three rewards
    // with one ticket among them, two are sent. A list of nothing but tickets still sends a
    // request, with no rewards in it.
    std::vector<RewardEntity> kept;
    std::copy_if(rewards.begin(), rewards.end(), std::back_inserter(kept), [](const RewardEntity& r) {
        return r.resourceEntity.resourceType != ResourceEntity::ResourceType::Event_Ticket;
    });
    Send(std::make_shared<actRewardAcceptAllRequest>(accessToken, std::move(kept)));
}
void NetworkController::RetRewardInbox() {
    Send(std::make_shared<retRewardInboxRequest>(accessToken));
}
void NetworkController::RetAchievement() {
    // One raised flag is enough to send the query.
    if (!needAchievementRefreshLogin && !needAchievementRefreshEat && !needAchievementRefreshDraw &&
        !needAchievementRefreshGame)
        return;
    Send(std::make_shared<retPlayerAchievementRequest>(accessToken));
    // All four flags drop on sending and not on the reply, so two calls in a row send one query;
    // the next goes out after some flag is raised again.
    needAchievementRefreshLogin = needAchievementRefreshEat = needAchievementRefreshDraw =
        needAchievementRefreshGame = false;
}
void NetworkController::ActAchievementRewardAccept(const std::string& progressId) {
    Send(std::make_shared<actAcceptAchievementRewardRequest>(accessToken, progressId));
}
void NetworkController::ActFacebookUpdate(const std::string& fbId, const std::string& nickname) {
    Send(std::make_shared<actFacebookUpdateRequest>(accessToken, fbId, nickname));
}
void NetworkController::RetPlayerFriend(const std::vector<std::string>& fbIds) {
    Send(std::make_shared<retPlayerFriendRequest>(accessToken, fbIds));
}
void NetworkController::ActPlayerRanking(const std::vector<std::string>& fbIds) {
    Send(std::make_shared<actPlayerRankingRequest>(accessToken, fbIds));
}
void NetworkController::ActFriendInvite(const std::string& fbId) {
    Send(std::make_shared<actFriendInviteRequest>(accessToken, fbId));
}
void NetworkController::ActFriendInviteAll(const std::vector<std::string>& fbIds) {
    Send(std::make_shared<actFriendInviteAllRequest>(accessToken, fbIds));
}
void NetworkController::RetFriendInviteRecord() {
    Send(std::make_shared<retFriendInviteRecordRequest>(accessToken));
}
void NetworkController::ActHeartGiveaway(int64_t friendId) {
    Send(std::make_shared<actHeartGiveawayRequest>(accessToken, friendId));
}
void NetworkController::ActHeartGiveawayAll(const std::vector<int64_t>& friendIds) {
    Send(std::make_shared<actHeartGiveawayAllRequest>(accessToken, friendIds));
}
// Sends a game-finish request with fixed figures: score 20000, gold 5000, experience 500 and a
// longest combo of 10.
void NetworkController::testCallGameFinish() {
    ActGameFinish(20000, 5000, 500, 10);
}

// Profile, then inventory, then dictionary; a failed step waits for the next reply of its action.
void NetworkController::RetPlayerDataset() {
    // A call during a running chain is dropped; the notification that ends the running chain
    // serves both callers.
    if (datasetChainRunning_) return;
    datasetChainRunning_ = true;
    // DatasetComplete is false from here until the regular reply handlers set these flags again.
    // After a finished login loginSuccessful stays set, so completing the set again does not
    // restart the social login.
    profileLoaded = inventoryLoaded = dictionaryLoaded = false;
    auto& center = NotificationCenter::defaultCenter();
    // The observer is in place before the query goes out, so the reply can't be missed. It only
    // moves the chain on; storing the reply is still the work of OnRetPlayerProfile.
    center.RegisterObserverOnce(retPlayerProfileRequest::getNotificationName(),
                                notificationDelegate(this, &NetworkController::DatasetStep1));
    RetPlayerProfile();
}

void NetworkController::DatasetStep1(const Notification& n) {
    auto& center = NotificationCenter::defaultCenter();
    auto reply = NetworkManager::ReplyOf(n);
    if (!reply || reply->hasException()) {
        // The registration was good for one call and is now used up, so it has to be renewed or
        // the chain would stop here with datasetChainRunning_ still set. Nothing is resent at this
        // point.
        center.RegisterObserverOnce(n.name, notificationDelegate(this, &NetworkController::DatasetStep1));
        return;
    }
    // The next step is registered only after a good reply, so at any time the chain listens for
    // one action.
    center.RegisterObserverOnce(retPlayerInventoryRequest::getNotificationName(),
                                notificationDelegate(this, &NetworkController::DatasetStep2));
    RetPlayerInventory();
}

void NetworkController::DatasetStep2(const Notification& n) {
    auto& center = NotificationCenter::defaultCenter();
    auto reply = NetworkManager::ReplyOf(n);
    if (!reply || reply->hasException()) {
        // Renewed for the same reason as in the first step: the chain stays at the inventory and
        // does not go back to the profile.
        center.RegisterObserverOnce(n.name, notificationDelegate(this, &NetworkController::DatasetStep2));
        return;
    }
    center.RegisterObserverOnce(retPlayerDictionaryRequest::getNotificationName(),
                                notificationDelegate(this, &NetworkController::DatasetStep3));
    RetPlayerDictionary();
}

void NetworkController::DatasetStep3(const Notification& n) {
    auto reply = NetworkManager::ReplyOf(n);
    if (!reply || reply->hasException()) {
        NotificationCenter::defaultCenter().RegisterObserverOnce(
            n.name, notificationDelegate(this, &NetworkController::DatasetStep3));
        return;
    }
    // Cleared before the notification, so that an observer can start a new chain from within it.
    datasetChainRunning_ = false;
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_RELOAD_PLAYER_DATASET);
}

// Each stage up to 4 sends one query and returns; the reply's handler calls ContinueReload, which
// comes back here with the next number. A full run starts at 1 and goes through profile,
// inventory, reward inbox and events to the closing stage 5. Other numbers do nothing.
void NetworkController::restartSceneReload(int32_t stage) {
    auto& center = NotificationCenter::defaultCenter();
    switch (stage) {
        case 1:
            // Both marks are set before the query, because OnRetPlayerProfile reads them to tell a
            // reload reply from a login reply.
            isReloadingAfterRestart = true;
            reloadStage_ = 1;
            RetPlayerProfile();
            break;
        case 2:
            reloadStage_ = 2;
            // Stage 1 has ended by now, so the panel is refreshed with the new profile, or with
            // the old one if the query failed.
            if (UITopPanel* bar = UITopPanel::Instance()) bar->updatePlayerProfile();
            RetPlayerInventory();
            // Posted without waiting for the inventory reply, so an observer can't count on a
            // renewed inventory yet.
            center.PostNotification(this, NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER);
            break;
        case 3:
            reloadStage_ = 3;
            RetRewardInbox();
            break;
        case 4:
            reloadStage_ = 4;
            RetEvent();
            break;
        case 5:
            // Back to 0 first, so that no handler run by the posts below takes its reply for a
            // stage of the chain.
            reloadStage_ = 0;
            // These four replies are not fetched again in a reload; the cached ones are posted
            // instead. This controller's own handlers run too and store the same replies once
            // more.
            Post(this, retPlayerDictionaryRequest::getNotificationName(), playerDictionaryResponse);
            Post(this, retIAPProductRequest::getNotificationName(), iapProductResponse);
            Post(this, retGameProductRequest::getNotificationName(), gameProductResponse);
            Post(this, retGachaPoolRequest::getNotificationName(), gachaPoolResponse);
            center.PostNotification(this, FB_INIT_SUCCESS_NOTIFICATION);
            // Dropped last, so that observers called by the posts above still see a reload in
            // progress.
            isReloadingAfterRestart = false;
            break;
        default:
            break;
    }
}

std::chrono::microseconds NetworkController::getDeltaTimeBetweenServerTime() const {
    if (!playerProfileResponse) return std::chrono::microseconds(0);
    // Both times are the device's own, so the difference is the time passed since the reply, even
    // if the device's clock is wrong by a constant amount.
    return ServerDate::UtcNow() - playerProfileResponse->localDate;
}

DateTime NetworkController::getServerTime() const {
    // Without a profile reply there is no server clock to go by: the device's own is the best guess.
    if (!playerProfileResponse) return ServerDate::UtcNow();
    // For example, with a server time of 12:00 and a device time of 12:05 kept in the reply, a
    // device clock now at 12:07 gives a difference of 2 minutes and a server time of 12:02.
    // Changing the device's clock after the reply shifts the result by the same amount, until a
    // new profile reply is cached.
    return playerProfileResponse->serverDate + getDeltaTimeBetweenServerTime();
}

}  // namespace hexfeast
