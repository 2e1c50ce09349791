#pragma once
// The session: the one holder of the access token, the one sender of every server action, and
// the cache of the player's data set that the screens read. Login fires the ten data-set queries
// together; when all ten have answered the social login starts, and the social network's
// readiness is announced as the login's completion. Transport failures end in the retry popup,
// whose Yes resends the requests that failed.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "frame/Notification.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "net/BaseRequest.h"
#include "net/EventEntity.h"
#include "net/MascotInventoryEntity.h"
#include "net/NetworkException.h"
#include "net/RewardEntity.h"
#include "net/ServerDate.h"
#include "net/actPlayerLogin.h"
#include "net/actPlayerRegister.h"
#include "net/retEvent.h"
#include "net/retGachaPool.h"
#include "net/retGameProduct.h"
#include "net/retIAPProduct.h"
#include "net/retMainGameMascot.h"
#include "net/retPlayerAchievement.h"
#include "net/retPlayerDictionary.h"
#include "net/retPlayerInventory.h"
#include "net/retPlayerProfile.h"
#include "net/retRewardInbox.h"
#include "net/retStickerNotice.h"

namespace hexfeast {

class NetworkManager;
class RetryRequestPopup;

class NetworkController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_LOGIN_COMPLETE = "NOTIFICATION_LOGIN_COMPLETE";
    static constexpr const char* NOTIFICATION_LOGIN_FAIL = "NOTIFICATION_LOGIN_FAIL";
    static constexpr const char* NOTIFICATION_RELOAD_PLAYER_DATASET = "NOTIFICATION_RELOAD_PLAYER_DATASET";
    static constexpr const char* NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER =
        "NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER";
    static constexpr const char* NOTIFICATION_FACEBOOK_READY = "NOTIFICATION_FACEBOOK_READY";
    static constexpr const char* FB_INIT_SUCCESS_NOTIFICATION = "FB_INIT_SUCCESS_NOTIFICATION";
    // Seconds the retry's waiting popup shows before the resend.
    static constexpr float RetryDelaySeconds = 0.5f;

    // The living controller, else the first found in the loaded scenes; kept across scene loads.
    static NetworkController* Instance();

    std::string accessToken;
    bool profileLoaded = false;
    bool inventoryLoaded = false;
    bool dictionaryLoaded = false;
    bool eventLoaded = false;
    bool iapProductLoaded = false;
    bool gameProductLoaded = false;
    bool gachaPoolLoaded = false;
    bool stickerNoticeLoaded = false;
    bool rewardInboxLoaded = false;
    bool mainGameMascotLoaded = false;
    bool loginSuccessful = false;

    bool isReloadingAfterRestart = false;
    bool needAchievementRefreshLogin = false;
    bool needAchievementRefreshEat = false;
    bool needAchievementRefreshDraw = false;
    bool needAchievementRefreshGame = false;

    std::shared_ptr<retPlayerProfileResponse> playerProfileResponse;
    std::shared_ptr<retPlayerInventoryResponse> playerInventoryResponse;
    std::shared_ptr<retPlayerDictionaryResponse> playerDictionaryResponse;
    std::shared_ptr<retIAPProductResponse> iapProductResponse;
    std::shared_ptr<retGameProductResponse> gameProductResponse;
    std::shared_ptr<retGachaPoolResponse> gachaPoolResponse;
    std::shared_ptr<retStickerNoticeResponse> stickerNoticeResponse;
    std::shared_ptr<retRewardInboxResponse> rewardInboxResponse;
    std::shared_ptr<retMainGameMascotResponse> mainGameMascotResponse;
    std::shared_ptr<retPlayerAchievementResponse> playerAchievementResponse;

    engine::Ref<MascotLoadingPopup> retryLoadingPopup;

    // Whether all ten data-set queries have answered since the last login.
    bool DatasetComplete() const;

    // Register, login and the data set.
    void Register();
    void Login(const std::string& languageCode);

    // The actions, each sending one request (the access token first where the action takes it).
    void ActAppVerify(const std::string& appVersion, const std::string& appBuild);
    void RetLangBuild(const std::string& langBuild, const std::string& langCode);
    void RetPlayerProfile();
    void RetPlayerInventory();
    void RetPlayerDictionary();
    void RetEvent();
    void RetStickerNotice();
    void RetIAPProduct();
    void RetGameProduct(int64_t productType);
    void RetGachaPool();
    void RetMascotSkillInfo();
    void RetDessertShareEntitle();
    void ActDessertEnjoyStart(const std::string& dessertId);
    void ActDessertEnjoyFinish(const MascotInventoryEntity& mascot);
    void ActDessertShare();
    void ActGachaDraw(const std::string& poolId, const std::string& comboId, int64_t eventDiscount);
    void ActGameStart(const std::vector<MascotInventoryEntity>& mascots, bool tutorial);
    void ActGameFinish(int64_t score, int64_t gold, int64_t exp, int64_t maxCombo);
    void ActGamePostFinish(const std::string& recordId, int64_t videoCombo);
    void ActProductPurchase(const std::string& productId, int32_t eventBonus);
    void ActIAPProductPurchase(const std::string& productId, int32_t eventBonus);
    void ActPaymentVerify(const std::string& receipt);
    void ActIAPPurchaseCancel();
    void ActRewardAccept(const std::string& rewardId);
    void ActRewardAcceptAll(const std::vector<RewardEntity>& rewards);
    void RetRewardInbox();
    void RetAchievement();
    void ActAchievementRewardAccept(const std::string& progressId);
    void ActFacebookUpdate(const std::string& fbId, const std::string& nickname);
    void RetPlayerFriend(const std::vector<std::string>& fbIds);
    void ActPlayerRanking(const std::vector<std::string>& fbIds);
    void ActFriendInvite(const std::string& fbId);
    void ActFriendInviteAll(const std::vector<std::string>& fbIds);
    void RetFriendInviteRecord();
    void ActHeartGiveaway(int64_t friendId);
    void ActHeartGiveawayAll(const std::vector<int64_t>& friendIds);
    void testCallGameFinish();

    // Reload chains.
    void RetPlayerDataset();
    void restartSceneReload(int32_t stage);

    // Server time: the server's clock of the cached profile reply moved on by the device's clock.
    DateTime getServerTime() const;
    std::chrono::microseconds getDeltaTimeBetweenServerTime() const;

    // Network errors and the manual retry.
    void RetryRequest();
    // Resends these requests after the waiting popup's delay (the most recent failure when empty).
    void RetryRequest(std::vector<std::shared_ptr<BaseRequest>> requests);
    void CallNetworkManagerRetryRequest();
    void ShowErrorCodePopup(const NetworkException& exception);
    // The retry popup without Yes, for the server codes that only a reload answers.
    void ShowReloadPopup(const NetworkException& exception);

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnNetworkError(const Notification& n);
    void OnRetryRequestDone(const Notification& n);
    void OnRegister(const Notification& n);
    void OnLogin(const Notification& n);
    void OnRetPlayerProfile(const Notification& n);
    void OnRetPlayerInventory(const Notification& n);
    void OnRetPlayerDictionary(const Notification& n);
    void OnRetEvent(const Notification& n);
    void OnRetIAPProduct(const Notification& n);
    void OnRetGameProduct(const Notification& n);
    void OnRetGachaPool(const Notification& n);
    void OnRetStickerNotice(const Notification& n);
    void OnRetRewardInbox(const Notification& n);
    void OnRetMainGameMascot(const Notification& n);
    void OnRetPlayerAchievement(const Notification& n);
    void OnFacebookReady(const Notification& n);
    // The staged reload's reply of this stage arrived (in failure too): the chain moves on.
    bool ContinueReload(int32_t stage);

    void DatasetStep1(const Notification& n);
    void DatasetStep2(const Notification& n);
    void DatasetStep3(const Notification& n);

    // Stores a data-set reply in its cache and sets its flag; false (after the login-error popup)
    // when the reply carries a failure or is missing.
    template <typename T>
    bool TakeDatasetReply(const Notification& n, std::shared_ptr<T>& cache, bool& flag);
    void CheckLoginDatasetComplete();
    void ShowLoginErrorPopup(const NetworkException& exception);
    // The request goes out with this controller's observers already in place.
    void Send(std::shared_ptr<BaseRequest> request);
    RetryRequestPopup* OpenRetryPopup(std::vector<std::shared_ptr<BaseRequest>> requests);
    engine::Task DelayedRetry(std::vector<std::shared_ptr<BaseRequest>> requests);
    void Observe(bool on);

    std::string loginLanguage_;
    // The register or login request in flight, which a failure popup's Yes sends again.
    std::shared_ptr<BaseRequest> sessionRequest_;
    // Resends still waiting for their reply; the waiting popup closes when none is left.
    int pendingRetries_ = 0;
    bool datasetChainRunning_ = false;
    // The stage of the staged reload whose reply moves the chain on (0: none).
    int32_t reloadStage_ = 0;
};

}  // namespace hexfeast
