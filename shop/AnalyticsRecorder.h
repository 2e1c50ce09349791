#pragma once
// Usage events for the two analytics services, from server replies and game notifications it
// observes on its own, and from direct calls of the screens. It sends nothing to the game server
// and changes no game state. Cross-scene: Instance makes one when none exists, so a caller always
// finds a recorder.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/Analytics.h"
#include "engine/services/Store.h"
#include "frame/Notification.h"

namespace hexfeast {

class AnalyticsRecorder : public engine::Component {
  public:
    static constexpr const char* IAP_BUY_PRODUCT_NOTIFICATION = "IAP_BUY_PRODUCT_NOTIFICATION";
    static constexpr const char* GAME_FINISH_NOTIFICATION = "GAME_FINISH_NOTIFICATION";
    static constexpr const char* GameStartTimer = "GameStartTimer";

    static AnalyticsRecorder* Instance();

    // Per run of the application, never reset.
    static int32_t gamesStartedInSession;
    static int32_t gachaDrawsInSession;
    static int32_t videoAdsStartedInSession;

    void openIAPPage();
    void openHeartPage();
    void purchaseHeart(const std::string& productId);
    void stickerBannerShowFirstTime(const std::string& type);
    void stickerBannerPressed(const std::string& type);
    void contactUsPressed();
    void officialPressed();
    void achievementButtonPressed();
    void redeemAchievement(const std::string& achievementId);
    void setTutorStep(int64_t step);
    void afterGachaStoreDessert(const std::string& dessertId);
    void afterGachaEatDessert(const std::string& dessertId);
    void firstRandomChoseAds(const std::string& type);
    void OnAdNotReady(const std::string& type, const std::string& zoneId);
    void OnAdIsPrompt();
    void OnPlayAd(int32_t bonusTime);
    void OnPlayAdReject(int32_t bonusTime);
    void OnPlayAdFinish(int32_t bonusTime, const std::string& zone);
    void OnPlayAdFail(const std::string& zone);
    void OnPlayBackupAds(const std::string& failed, const std::string& backup);
    void OnInitializeFailed(const std::string& reason);
    void OnPurchaseFailed(const std::string& productStoreId, const std::string& reason);
    // A paid purchase with its receipt: the engine's service records the store transaction, the
    // second service "android_purchaseSuccess". A product without a receipt records nothing.
    void OnProcessPurchase(const engine::StoreProduct& purchase);

    void Awake() override;
    void OnDestroy() override;

  private:
    // One parameter as each service takes it: typed for the engine's, text for the second.
    struct Param {
        std::string key;
        engine::EngineAnalytics::Value typed;
        std::string text;
        Param(std::string k, std::string v) : key(std::move(k)), typed(v), text(std::move(v)) {}
        // A literal text stays a text, never a boolean.
        Param(std::string k, const char* v) : Param(std::move(k), std::string(v)) {}
        Param(std::string k, int32_t v) : key(std::move(k)), typed(v), text(std::to_string(v)) {}
        Param(std::string k, int64_t v) : key(std::move(k)), typed(v), text(std::to_string(v)) {}
        Param(std::string k, bool v) : key(std::move(k)), typed(v), text(v ? "true" : "false") {}
        Param(std::string k, engine::EngineAnalytics::Value t, std::string s)
            : key(std::move(k)), typed(std::move(t)), text(std::move(s)) {}
    };
    enum class To { Both, EngineOnly };
    static void Record(const std::string& event, const std::vector<Param>& params = {}, To to = To::Both);

    void BuyProductID(const Notification& n);
    void OnEndGame(const Notification& n);
    void OnGachaDraw(const Notification& n);
    void OnDessertEnjoyStart(const Notification& n);
    void OnPlayerRegister(const Notification& n);
    void OnPlayerLogin(const Notification& n);
    void OnHeartGiveaway(const Notification& n);
    void OnGameFinish(const Notification& n);
    void OnDessertShare(const Notification& n);
    void OnFriendInvite(const Notification& n);
    void OnFriendInviteAll(const Notification& n);
    void OnFacebookUpdate(const Notification& n);
    void OnVerifyResponse(const Notification& n);
    void OnGameStart(const Notification& n);
    void Observe(bool on);
};

}  // namespace hexfeast
