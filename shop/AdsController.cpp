#include "shop/AdsController.h"

#include "engine/core/Manager.h"
#include "engine/services/Services.h"
#include "engine/storage/Config.h"
#include "frame/NotificationCenter.h"
#include "frame/ObserveTable.h"
#include "shop/AnalyticsRecorder.h"

namespace hexfeast {

AdsController* AdsController::Instance() {
    return engine::Manager<AdsController>::GetOrCreate("AdsController");
}

std::string AdsController::MediationZone() {
    return engine::Config::Instance().GetString("ads.mediationZone", "mediation");
}

AdNetwork AdsController::currentAdNetwork = AdNetwork::FirstNetwork;
bool AdsController::adNetworkChosen = false;

void AdsController::Awake() {
    engine::Manager<AdsController>::Remember(this);
    if (!adNetworkChosen) {
        currentAdNetwork = AdNetwork::FirstNetwork;
        adNetworkChosen = true;
        if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance())
            recorder->firstRandomChoseAds("FirstNetwork");
    }
    Observe(true);
    StartMediation();
}

void AdsController::OnDestroy() {
    Observe(false);
    engine::Services::Video().SetRewardedVideoListener({});
    engine::Manager<AdsController>::Forget(this);
}

void AdsController::Observe(bool on) {
    using Handler = void (AdsController::*)(const Notification&);
    static const std::pair<const char*, Handler> kObservers[] = {
        {PLAY_ADS_NOTIFICATION, &AdsController::OnPlayAds},
        {CHECK_ADS_NOTIFICATION, &AdsController::OnCheckAds},
    };
    ObserveTable(this, kObservers, on);
}

void AdsController::StartMediation() {
    engine::RewardedVideo& kit = engine::Services::Video();
    kit.Start(engine::Config::Instance().GetString("ads.publisherKey", ""));
    kit.FetchRewardedVideo();
    engine::Ref<AdsController> self(this);
    kit.SetRewardedVideoListener([self](const std::string& state, const std::string& tag) {
        if (AdsController* controller = self.get()) controller->OnMediationAdState(state, tag);
    });
}

void AdsController::OnCheckAds(const Notification&) {
    if (!engine::Services::Video().IsRewardedVideoAvailable()) return;
    NotificationCenter::defaultCenter().PostNotification(this, ADS_AVAILABLE_NOTIFICATION,
                                                         engine::Table::Make({{"result", true}}));
}

void AdsController::OnPlayAds(const Notification&) {
    ShowRewardedVideo();
}

void AdsController::ShowRewardedVideo() {
    engine::RewardedVideo& kit = engine::Services::Video();
    if (kit.IsRewardedVideoAvailable())
        kit.ShowRewardedVideo();
    else
        StartCoroutine(PostFailNextFrame());
}

engine::Task AdsController::PostFailNextFrame() {
    co_await engine::NextFrame();
    OnMediationAdState(engine::RewardedVideo::StateIncomplete, "");
}

void AdsController::OnMediationAdState(const std::string& state, const std::string&) {
    const char* name = nullptr;
    if (state == engine::RewardedVideo::StateComplete)
        name = SHOWN_ADS_NOTIFICATION;
    else if (state == engine::RewardedVideo::StateIncomplete)
        name = ADS_FAIL_TO_SHOW_NOTIFICATION;
    if (!name) return;
    NotificationCenter::defaultCenter().PostNotification(this, name,
                                                         engine::Table::Make({{"zone", MediationZone()}}));
}

void AdsController::StartMediationTestSuite() {
    engine::Services::Video().ShowTestSuite();
}

TestAds::TestAds() {
    DeclareMessage("ShowRewardedAd", &TestAds::ShowRewardedAd);
}

void TestAds::ShowRewardedAd() {
    NotificationCenter::defaultCenter().PostNotification(this, AdsController::PLAY_ADS_NOTIFICATION);
}

}  // namespace hexfeast
