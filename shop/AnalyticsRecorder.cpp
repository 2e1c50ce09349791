/*
 * Turns game notifications, server replies and direct calls into events for two analytics
 * services. Observe subscribes the handlers; those for server actions take a typed reply out of
 * the notification, drop failed ones except for payment checks, and pass named values to Record,
 * which sends them to the engine's service and, unless told otherwise, to the event service.
 * Per-session counts are static, so they run on if a recorder is replaced. A timed event opened
 * when a game starts is closed when it ends.
 */
#include "shop/AnalyticsRecorder.h"

#include <memory>
#include <utility>

#include "engine/core/Manager.h"
#include "engine/services/Services.h"
#include "engine/storage/Config.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "net/NetworkManager.h"
#include "net/StoreReceipt.h"
#include "net/actDessertEnjoyStart.h"
#include "net/actDessertShare.h"
#include "net/actFacebookUpdate.h"
#include "net/actFriendInvite.h"
#include "net/actFriendInviteAll.h"
#include "net/actGachaDraw.h"
#include "net/actGameFinish.h"
#include "net/actGameStart.h"
#include "net/actHeartGiveaway.h"
#include "net/actPaymentVerify.h"
#include "net/actPlayerLogin.h"
#include "net/actPlayerRegister.h"
#include "profile/ProfileManager.h"

namespace hexfeast {
namespace {

// The reply of a notification when it carries no exception; the recorder ignores the rest.
template <typename T>
std::shared_ptr<T> Succeeded(const Notification& n) {
    // Null covers both no reply of type T and a reply with an exception, so handlers need a single
    // test.
    auto reply = NetworkManager::ReplyAs<T>(n);
    return reply && !reply->hasException() ? reply : nullptr;
}

// A notification without data, a missing key and a value that does not read as an integer all give
// 0, so a recorded 0 may mean absent. A number beyond 32 bits keeps only its low 32 bits.
int32_t IntOf(const Notification& n, const char* key) {
    if (!n.data) return 0;
    const engine::Value* v = n.data->Find(key);
    const auto i = v ? v->TryAs<int64_t>() : std::nullopt;
    return i ? static_cast<int32_t>(*i) : 0;
}

std::string TextOf(const Notification& n, const char* key) {
    if (!n.data) return {};
    const engine::Value* v = n.data->Find(key);
    return v ? v->TryAs<std::string>().value_or("") : std::string();
}

}  // namespace

// Each count is raised just before its event is recorded, so the first event of a run carries 1.
int32_t AnalyticsRecorder::gamesStartedInSession = 0;
int32_t AnalyticsRecorder::gachaDrawsInSession = 0;
int32_t AnalyticsRecorder::videoAdsStartedInSession = 0;

AnalyticsRecorder* AnalyticsRecorder::Instance() {
    return engine::Manager<AnalyticsRecorder>::GetOrCreate("AnalyticsRecorder");
}

void AnalyticsRecorder::Awake() {
    // A recorder already registered keeps its place. Only the registered one installs the tutorial
    // reporter below, and OnDestroy makes the same test before taking it away.
    if (!engine::Manager<AnalyticsRecorder>::Find()) engine::Manager<AnalyticsRecorder>::Remember(this);
    const engine::Config& config = engine::Config::Instance();
    engine::Services::EventAnalytics().StartSession(config.GetString("analytics.androidKey", ""),
                                                    config.GetString("analytics.iosKey", ""), true);
    Observe(true);
    // The profile store reports every tutorial step it is given to the recorder that lives.
    if (engine::Manager<AnalyticsRecorder>::Find() == this)
        ProfileManager::SetTutorialStepReporter([self = engine::Ref<AnalyticsRecorder>(this)](int64_t step) {
            if (self) self->setTutorStep(step);
        });
}

void AnalyticsRecorder::OnDestroy() {
    Observe(false);
    // Tested before Forget, while Find can still return this recorder. One that was never
    // registered must not clear the reporter of the one that is.
    if (engine::Manager<AnalyticsRecorder>::Find() == this) ProfileManager::SetTutorialStepReporter({});
    engine::Manager<AnalyticsRecorder>::Forget(this);
}

void AnalyticsRecorder::Observe(bool on) {
    using C = AnalyticsRecorder;
    // Server actions are observed under the name of the request, though the handlers read the
    // response from the notification. The same table adds and removes, so a new row is also taken
    // off in OnDestroy.
    const std::pair<std::string, void (C::*)(const Notification&)> observers[] = {
        {IAP_BUY_PRODUCT_NOTIFICATION, &C::BuyProductID},
        {GAME_FINISH_NOTIFICATION, &C::OnEndGame},
        {actGachaDrawRequest::getNotificationName(), &C::OnGachaDraw},
        {actDessertEnjoyStartRequest::getNotificationName(), &C::OnDessertEnjoyStart},
        {actPlayerRegisterRequest::getNotificationName(), &C::OnPlayerRegister},
        {actPlayerLoginRequest::getNotificationName(), &C::OnPlayerLogin},
        {actHeartGiveawayRequest::getNotificationName(), &C::OnHeartGiveaway},
        {actGameFinishRequest::getNotificationName(), &C::OnGameFinish},
        {actDessertShareRequest::getNotificationName(), &C::OnDessertShare},
        {actFriendInviteRequest::getNotificationName(), &C::OnFriendInvite},
        {actFriendInviteAllRequest::getNotificationName(), &C::OnFriendInviteAll},
        {actFacebookUpdateRequest::getNotificationName(), &C::OnFacebookUpdate},
        {actPaymentVerifyRequest::getNotificationName(), &C::OnVerifyResponse},
        {actGameStartRequest::getNotificationName(), &C::OnGameStart},
    };
    ObserveTable(this, observers, on);
}

// Each parameter carries its value twice: typed for the engine's service and as text for the event
// service. Both lists keep the order of params. EngineOnly skips only the second send; its list is
// built all the same.
void AnalyticsRecorder::Record(const std::string& event, const std::vector<Param>& params, To to) {
    engine::EngineAnalytics::Params typed;
    engine::TextAnalytics::Params texts;
    for (const Param& p : params) {
        typed.emplace_back(p.key, p.typed);
        texts.emplace_back(p.key, p.text);
    }
    engine::Services::Analytics().CustomEvent(event, typed);
    if (to == To::Both) engine::Services::EventAnalytics().LogEvent(event, texts, false);
}

// Replies and game notifications.

void AnalyticsRecorder::BuyProductID(const Notification& n) {
    Record("IapAttemptPurchase", {{"productId", TextOf(n, "skuId")}});
}

void AnalyticsRecorder::OnEndGame(const Notification& n) {
    // Ended even when no start was recorded: the service ignores a timer it does not know.
    engine::Services::EventAnalytics().EndTimedEvent(GameStartTimer);
    // These figures come from the game's own notification, while those of GameResult come from the
    // server's reply in OnGameFinish. A missing one is recorded as 0.
    Record("EndGame", {{"score", IntOf(n, "score")},
                       {"coin", IntOf(n, "coin")},
                       {"exp", IntOf(n, "exp")},
                       {"maxCombo", IntOf(n, "maxCombo")}});
}

void AnalyticsRecorder::OnGachaDraw(const Notification& n) {
    auto reply = Succeeded<actGachaDrawResponse>(n);
    // Only a draw of exactly one item is recorded or counted. A draw of ten leaves both the event
    // and gachaDrawsInSession alone, and the size test also makes front() below valid.
    if (!reply || !reply->drawResource || reply->drawResource->size() != 1) return;
    ++gachaDrawsInSession;
    // A reply without a cost falls back to a default ResourceEntity, so the event is still sent.
    const ResourceEntity cost = reply->drawCost.value_or(ResourceEntity{});
    const char* currency = cost.resourceType == ResourceEntity::ResourceType::Coin  ? "coin"
                           : cost.resourceType == ResourceEntity::ResourceType::Gem ? "gem"
                                                                                    : "";
    // The typed cost keeps the low 32 bits while the text keeps the whole number: 300 is 300 in
    // both, but 3000000000 is typed as -1294967296 and written "3000000000".
    Record("GachaDraw", {{"currency", std::string(currency)},
                         {"cost", static_cast<int32_t>(static_cast<uint32_t>(cost.resourceQuantity)),
                          std::to_string(cost.resourceQuantity)},
                         {"gachaId", reply->gachaId.value_or("")},
                         {"drawResourceId", reply->drawResource->front().resourceId.value_or("")},
                         {"gachaInOneSession", gachaDrawsInSession}});
}

void AnalyticsRecorder::OnDessertEnjoyStart(const Notification& n) {
    auto reply = Succeeded<actDessertEnjoyStartResponse>(n);
    if (!reply) return;
    // A reply without a dessert still records the event, with an empty id.
    Record("eatDessert", {{"dessertId", reply->dessert ? reply->dessert->dessertId.value_or("") : ""}});
}

void AnalyticsRecorder::OnPlayerRegister(const Notification& n) {
    auto reply = Succeeded<actPlayerRegisterResponse>(n);
    if (!reply) return;
    // Recorded before the player entity is looked at, so a reply without one still counts as a
    // registration. With one, both services are given the same id as text.
    Record("playerRegister");
    if (reply->playerEntity) {
        const std::string id = std::to_string(reply->playerEntity->playerId);
        engine::Services::Analytics().SetUserId(id);
        engine::Services::EventAnalytics().SetUserId(id);
    }
}

void AnalyticsRecorder::OnPlayerLogin(const Notification& n) {
    if (Succeeded<actPlayerLoginResponse>(n)) Record("playerLogin");
}
void AnalyticsRecorder::OnHeartGiveaway(const Notification& n) {
    if (Succeeded<actHeartGiveawayResponse>(n)) Record("giveHeart");
}
void AnalyticsRecorder::OnDessertShare(const Notification& n) {
    if (Succeeded<actDessertShareResponse>(n)) Record("dessertShare");
}
void AnalyticsRecorder::OnFriendInvite(const Notification& n) {
    if (Succeeded<actFriendInviteResponse>(n)) Record("inviteFriend");
}
void AnalyticsRecorder::OnFriendInviteAll(const Notification& n) {
    if (Succeeded<actFriendInviteAllResponse>(n)) Record("inviteFriendAll");
}
void AnalyticsRecorder::OnFacebookUpdate(const Notification& n) {
    if (Succeeded<actFacebookUpdateResponse>(n)) Record("facebookUpdate");
}

void AnalyticsRecorder::OnGameFinish(const Notification& n) {
    auto reply = Succeeded<actGameFinishResponse>(n);
    if (!reply) return;
    if (reply->levelUp)
        Record("newPlayerLevel",
               {{"level", static_cast<int32_t>(reply->newLv), std::to_string(reply->newLv)}});
    // EngineOnly keeps this from the event service, which hears of a finished game through
    // EndGame.
    Record("GameResult",
           {{"coin", reply->gold},
            {"score", reply->score},
            {"exp", reply->currentGameExp},
            {"weeklyHighScore", reply->weeklyHighScore}},
           To::EngineOnly);
}

void AnalyticsRecorder::OnVerifyResponse(const Notification& n) {
    // Uses ReplyAs and not Succeeded, because a reply with an exception is an event of its own
    // here.
    auto reply = NetworkManager::ReplyAs<actPaymentVerifyResponse>(n);
    if (!reply) return;
    // A failed verification may carry no order id; it is recorded as an empty one.
    Record(reply->hasException() ? "IapVerifyFailed" : "IapVerifySuccess",
           {{"orderId", reply->orderId.value_or("")}});
}

void AnalyticsRecorder::OnGameStart(const Notification& n) {
    auto reply = Succeeded<actGameStartResponse>(n);
    if (!reply) return;
    // Counted only once the reply is known to carry no exception, so a refused start does not
    // raise the number.
    ++gamesStartedInSession;
    Record("GameStart", {{"jewelGamePlayedInOneSession", gamesStartedInSession}});
    // The last argument opens a timed event, which OnEndGame closes by the same name; the start
    // itself was already recorded above as a plain event.
    engine::Services::EventAnalytics().LogEvent(GameStartTimer, {}, true);
    // One event goes out per mascot in the reply; a missing list counts as empty and sends none.
    for (const MascotSkillEntity& skill : reply->m_mascotEventList.value_or(std::vector<MascotSkillEntity>{}))
        Record("GameStartMascot", {{"mascotId", skill.mascotID.value_or("")}, {"mascotLevel", skill.level}});
}

// Direct calls of the screens.

void AnalyticsRecorder::openIAPPage() {
    Record("openIAPPage");
}
void AnalyticsRecorder::openHeartPage() {
    Record("openHeartPage");
}
void AnalyticsRecorder::purchaseHeart(const std::string& productId) {
    Record("purchaseHeart", {{"productId", productId}});
}
void AnalyticsRecorder::stickerBannerShowFirstTime(const std::string& type) {
    Record("stickerBannerFirstTime", {{"type", type}});
}
void AnalyticsRecorder::stickerBannerPressed(const std::string& type) {
    Record("stickerBannerPressed", {{"type", type}});
}
void AnalyticsRecorder::contactUsPressed() {
    Record("contactUsPressed");
}
void AnalyticsRecorder::officialPressed() {
    Record("officialPressed");
}
void AnalyticsRecorder::achievementButtonPressed() {
    Record("achievementBtnPressed");
}
void AnalyticsRecorder::redeemAchievement(const std::string& achievementId) {
    Record("redeemAchievement", {{"achievementId", achievementId}});
}
// Reached through the reporter that Awake hands to ProfileManager, so a screen calling it for the
// same step would record that step twice.
void AnalyticsRecorder::setTutorStep(int64_t step) {
    Record("tutorStep", {{"step", step}});
}
void AnalyticsRecorder::afterGachaStoreDessert(const std::string& dessertId) {
    Record("afterGachaStoreDessert", {{"dessertId", dessertId}});
}
void AnalyticsRecorder::afterGachaEatDessert(const std::string& dessertId) {
    Record("afterGachaEatDessert", {{"dessertId", dessertId}});
}
void AnalyticsRecorder::firstRandomChoseAds(const std::string& type) {
    Record("firstRandomChoseAds", {{"type", type}});
}
// One IsZoneReady call of AdsController can send this twice, once per network, when neither has a
// video for the zone.
void AnalyticsRecorder::OnAdNotReady(const std::string& type, const std::string& zoneId) {
    Record("VideoAdNotReady", {{"type", type}, {"zoneId", zoneId}});
}
void AnalyticsRecorder::OnAdIsPrompt() {
    Record("VideoAdIsPrompt");
}
// Of the video calls here only this one raises the count; a rejected, finished or failed video is
// recorded without touching it.
void AnalyticsRecorder::OnPlayAd(int32_t bonusTime) {
    ++videoAdsStartedInSession;
    Record("startVideoAds",
           {{"bonusTime", bonusTime}, {"playVideoAdInOneSession", videoAdsStartedInSession}});
}
void AnalyticsRecorder::OnPlayAdReject(int32_t bonusTime) {
    Record("rejectVideoAds", {{"bonusTime", bonusTime}});
}
void AnalyticsRecorder::OnPlayAdFinish(int32_t bonusTime, const std::string& zone) {
    Record("finishVideoAds", {{"bonusTime", bonusTime}, {"zone", zone}});
}
void AnalyticsRecorder::OnPlayAdFail(const std::string& zone) {
    Record("failToPlayVideoAds", {{"zone", zone}});
}
void AnalyticsRecorder::OnPlayBackupAds(const std::string& failed, const std::string& backup) {
    Record("backupAds", {{"failed", failed}, {"backup", backup}});
}
// The argument is accepted but not recorded; the event carries no parameters.
void AnalyticsRecorder::OnInitializeFailed(const std::string&) {
    Record("IapInitFailed");
}
void AnalyticsRecorder::OnPurchaseFailed(const std::string& productStoreId, const std::string& reason) {
    Record("IapPurchaseFail", {{"productId", productStoreId}, {"failReason", reason}});
}

void AnalyticsRecorder::OnProcessPurchase(const engine::StoreProduct& purchase) {
    // Without a receipt neither service hears of the purchase.
    if (!purchase.hasReceipt()) return;
    // The purchase data and its signature sit in the receipt's payload, whatever the store; a
    // receipt that does not take apart still records the transaction, without them.
    const SignedPayload payload = ReadSignedPayload(purchase.receipt).value_or(SignedPayload{});
    const std::string& productId = purchase.definition.id;
    // The engine's service gets a transaction with price, currency and signed payload, the event
    // service only a named event with the product. Record is not used, since it would send that
    // event to the engine's service as well.
    engine::Services::Analytics().Transaction(productId, purchase.localizedPriceString,
                                              purchase.isoCurrencyCode, payload.json, payload.signature);
    engine::Services::EventAnalytics().LogEvent("android_purchaseSuccess", {{"productId", productId}}, false);
}

}  // namespace hexfeast
