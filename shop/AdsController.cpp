/*
 * Runs rewarded videos over two separate paths. On the bus path a play request goes to the
 * mediation kit, whose closing state comes back through a listener and is posted as shown or
 * failed. On the direct path a caller checks a zone and plays it on the current network, whose
 * callback posts the outcome and, after a success, moves zone and network on. The current network
 * and zone index are static and outlive a controller; the second network's ids, filled in Awake,
 * and the fallback count belong to the instance.
 */
#include "shop/AdsController.h"

#include <climits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Manager.h"
#include "engine/services/Device.h"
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
int32_t AdsController::zoneIndex = 0;
bool AdsController::adNetworkChosen = false;

namespace {

// A zone id is a short text issued by the network; a setting longer than this is not one.
constexpr std::size_t MaxZoneIdLength = 64;

// Each id keeps the index of its setting: three entries fill zones 0 to 2 and leave 3 and 4 empty,
// and a sixth entry is unused. An entry of 65 bytes is logged and leaves its own zone empty
// without shifting the others.
std::array<std::string, AdsController::ZoneCount> SecondNetworkZoneIdsFromSettings() {
    std::array<std::string, AdsController::ZoneCount> ids;
    const std::vector<std::string> configured =
        engine::Config::Instance().GetStrings("ads.secondNetworkZoneIds");
    for (std::size_t i = 0; i < ids.size() && i < configured.size(); ++i) {
        if (configured[i].size() <= MaxZoneIdLength)
            ids[i] = configured[i];
        else
            engine::Log::Error("ads.secondNetworkZoneIds: entry " + std::to_string(i) +
                               " is too long; ignored");
    }
    return ids;
}

bool IsZone(int32_t zone) {
    return zone >= 0 && zone < AdsController::ZoneCount;
}

// The id a network knows a zone by; empty for a zone out of range.
template <typename Ids>
std::string ZoneIdOf(const Ids& ids, int32_t zone) {
    return IsZone(zone) ? std::string(ids[zone]) : std::string();
}

void RecordNotReady(AdNetwork network, const std::string& zoneId) {
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance())
        recorder->OnAdNotReady(AdsController::NetworkTypeName(network), zoneId);
}

}  // namespace

const char* AdsController::NetworkTypeName(AdNetwork network) {
    switch (network) {
        case AdNetwork::FirstNetwork:
            return "FirstNetwork";
        case AdNetwork::SecondNetwork:
            return "SecondNetwork";
        case AdNetwork::Count:
            break;
    }
    return "";
}

void AdsController::Awake() {
    engine::Manager<AdsController>::Remember(this);
    // The flag is static, so a later controller neither resets the network reached so far nor
    // records the choice again.
    if (!adNetworkChosen) {
        currentAdNetwork = AdNetwork::FirstNetwork;
        adNetworkChosen = true;
        if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance())
            recorder->firstRandomChoseAds(NetworkTypeName(currentAdNetwork));
    }
    secondNetworkZoneIds = SecondNetworkZoneIdsFromSettings();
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
    // The kit keeps the listener after this call returns, so it holds a Ref that is tested on each
    // use; a state arriving once the controller is gone is dropped.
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

// Reports through the same handler as a video closed early, so a request with no video ends in the
// same failure notification with the same zone.
engine::Task AdsController::PostFailNextFrame() {
    co_await engine::NextFrame();
    OnMediationAdState(engine::RewardedVideo::StateIncomplete, "");
}

// Nothing is posted for states other than these two. The tag is unused; the zone reported is the
// configured one.
void AdsController::OnMediationAdState(const std::string& state, const std::string&) {
    if (state == engine::RewardedVideo::StateComplete)
        PostOutcome(true, MediationZone());
    else if (state == engine::RewardedVideo::StateIncomplete)
        PostOutcome(false, MediationZone());
}

void AdsController::PostOutcome(bool shown, const std::string& zone) {
    NotificationCenter::defaultCenter().PostNotification(
        this, shown ? SHOWN_ADS_NOTIFICATION : ADS_FAIL_TO_SHOW_NOTIFICATION,
        engine::Table::Make({{"zone", zone}}));
}

void AdsController::StartMediationTestSuite() {
    engine::Services::Video().ShowTestSuite();
}

// Goes round at most twice. With fallbackCount at 0, a failure raises it to 1, switches network
// and tries the same zone there; a second failure sees 1 and returns false. Later failures return
// at once without switching. The switch is kept, so PlayZone then uses the network that was found
// ready.
bool AdsController::IsZoneReady(int32_t zone) {
    for (;;) {
        bool ready = false;
        if (currentAdNetwork == AdNetwork::FirstNetwork)
            ready = IsFirstNetworkReady(zone);
        else if (currentAdNetwork == AdNetwork::SecondNetwork)
            ready = IsSecondNetworkReady(zone);
        if (ready) return true;
        const int32_t before = fallbackCount;
        // Stops at the largest int32_t, because signed overflow is undefined and a negative count
        // would allow the fallback again.
        if (fallbackCount < INT32_MAX) ++fallbackCount;
        if (before > 0) return false;
        SwitchAdNetwork();
    }
}

bool AdsController::IsFirstNetworkReady(int32_t zone) {
    const std::string placementId = ZoneIdOf(placementIds, zone);
    if (!placementId.empty() && engine::Services::Adverts().IsReady(placementId)) return true;
    RecordNotReady(AdNetwork::FirstNetwork, placementId);
    return false;
}

bool AdsController::IsSecondNetworkReady(int32_t zone) {
    const std::string zoneId = ZoneIdOf(secondNetworkZoneIds, zone);
    if (!zoneId.empty() && engine::Services::SecondVideoNetwork().IsRewardedZoneAvailable(zoneId))
        return true;
    RecordNotReady(AdNetwork::SecondNetwork, zoneId);
    return false;
}

void AdsController::PlayZone(int32_t zone) {
    if (currentAdNetwork == AdNetwork::SecondNetwork)
        PlaySecondNetwork(zone);
    else if (currentAdNetwork == AdNetwork::FirstNetwork)
        PlayFirstNetwork(zone);
}

void AdsController::PlayFirstNetwork(int32_t zone) {
    if (!IsZone(zone)) return;
    // Set before Show, so the result is matched to this zone even if the callback comes during the
    // call.
    playedZone_ = zone;
    engine::Ref<AdsController> self(this);
    engine::AdvertService::ShowOptions options;
    options.resultCallback = [self](engine::AdvertService::ShowResult result) {
        if (AdsController* controller = self.get()) controller->OnVideoShowResult(result);
    };
    engine::Services::Adverts().Show(placementIds[zone], std::move(options));
}

void AdsController::PlaySecondNetwork(int32_t zone) {
    if (!IsZone(zone)) return;
    playedZone_ = zone;
    // The result comes back through the callbacks set in InitSecondAdNetwork, not through one
    // given here.
    engine::Services::SecondVideoNetwork().ShowRewardedZone(secondNetworkZoneIds[zone], false);
}

// Zone 4 is followed by 0, so the index stays within the five zones.
void AdsController::AdvanceZoneIndex() {
    zoneIndex = zoneIndex >= ZoneCount - 1 ? 0 : zoneIndex + 1;
}

// Relies on the enum values running from 0 without gaps up to Count: SecondNetwork is 1, the next
// value is 2, which equals Count, so the turn goes back to FirstNetwork.
void AdsController::SwitchAdNetwork() {
    const int next = static_cast<int>(currentAdNetwork) + 1;
    currentAdNetwork =
        next >= static_cast<int>(AdNetwork::Count) ? AdNetwork::FirstNetwork : static_cast<AdNetwork>(next);
}

// Has to run after Awake, which fills the zone ids, and before a video is played on the second
// network. The callbacks are set before Configure so that they are in place for whatever it
// starts.
void AdsController::InitSecondAdNetwork() {
    engine::VideoNetwork& network = engine::Services::SecondVideoNetwork();
    engine::Ref<AdsController> self(this);
    network.SetVideoFinishedCallback([self](const std::string& zoneId) {
        if (AdsController* controller = self.get()) controller->OnSecondNetworkVideoFinished(zoneId);
    });
    network.SetRewardResultCallback([self](bool success, const std::string& name, int amount) {
        if (AdsController* controller = self.get())
            controller->OnSecondNetworkRewardResult(success, name, amount);
    });
    network.Configure("version:" + engine::Device::AppVersion() + ",store:google",
                      engine::Config::Instance().GetString("ads.secondNetworkAppId", ""),
                      {secondNetworkZoneIds.begin(), secondNetworkZoneIds.end()});
}

void AdsController::OnVideoShowResult(engine::AdvertService::ShowResult result) {
    // Needs no range check: playedZone_ starts at 0 and is written only after IsZone has accepted
    // the zone.
    const std::string zone = placementIds[playedZone_];
    if (result == engine::AdvertService::ShowResult::Failed) {
        PostOutcome(false, zone);
    } else if (result == engine::AdvertService::ShowResult::Finished) {
        // Zone and network move on before the notification, so an observer that asks for the next
        // video gets the new pair.
        AdvanceZoneIndex();
        SwitchAdNetwork();
        PostOutcome(true, zone);
    }
}

// Name and amount are not used; success alone decides. A failure leaves zone and network as they
// are, so the next play can try the same ones.
void AdsController::OnSecondNetworkRewardResult(bool success, const std::string&, int) {
    const std::string zone = secondNetworkZoneIds[playedZone_];
    if (!success) return PostOutcome(false, zone);
    AdvanceZoneIndex();
    SwitchAdNetwork();
    PostOutcome(true, zone);
}

// Does nothing because the reward result already posts the outcome; posting here too would answer
// one video twice.
void AdsController::OnSecondNetworkVideoFinished(const std::string&) {}

TestAds::TestAds() {
    DeclareMessage("ShowRewardedAd", &TestAds::ShowRewardedAd);
}

// Goes over the bus, so it exercises the mediation path and not PlayZone.
void TestAds::ShowRewardedAd() {
    NotificationCenter::defaultCenter().PostNotification(this, AdsController::PLAY_ADS_NOTIFICATION);
}

}  // namespace hexfeast
