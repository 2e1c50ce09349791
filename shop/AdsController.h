#pragma once
// The one place that talks to the advertising kit. Others ask on the message bus whether a
// rewarded video is ready ("CHECK_ADS_NOTIFICATION", answered by "ADS_AVAILABLE_NOTIFICATION"
// only when one is) and ask for one to play ("PLAY_ADS_NOTIFICATION"). Every play request ends
// in exactly one of "SHOWN_ADS_NOTIFICATION" (watched to the end) or
// "ADS_FAIL_TO_SHOW_NOTIFICATION" (closed early, or no video could be shown), both with "zone"
// and both on a later frame: an offer waiting on the answer is never left stuck.
//
// The bus is served by the mediation kit. The direct path drives two networks without it, the
// engine's advertising service and a second video network, turning over five zones per network:
// after each finished video the next comes from the next zone of the other network, and a
// controller's first failed readiness check falls back once to the other network.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/services/AdNetworks.h"
#include "frame/Notification.h"

namespace hexfeast {

// The advertising networks of the direct path.
enum class AdNetwork { FirstNetwork = 0, SecondNetwork = 1, Count = 2 };

class AdsController : public engine::Component {
  public:
    static constexpr const char* PLAY_ADS_NOTIFICATION = "PLAY_ADS_NOTIFICATION";
    static constexpr const char* CHECK_ADS_NOTIFICATION = "CHECK_ADS_NOTIFICATION";
    static constexpr const char* ADS_AVAILABLE_NOTIFICATION = "ADS_AVAILABLE_NOTIFICATION";
    static constexpr const char* SHOWN_ADS_NOTIFICATION = "SHOWN_ADS_NOTIFICATION";
    static constexpr const char* ADS_FAIL_TO_SHOW_NOTIFICATION = "ADS_FAIL_TO_SHOW_NOTIFICATION";

    // The living controller, else one on a new object kept across scene loads.
    static AdsController* Instance();

    // The zone text of the mediation kit's videos ("ads.mediationZone", default "mediation").
    static std::string MediationZone();

    static constexpr int32_t ZoneCount = 5;
    // The first network's placements, one per zone.
    static constexpr std::array<const char*, ZoneCount> placementIds = {
        "rewardedVideo", "rewardedVideo_2", "rewardedVideo_3", "rewardedVideo_4", "rewardedVideo_5"};
    // The network's name in the analytics events.
    static const char* NetworkTypeName(AdNetwork network);

    // For the whole run: the network chosen when the first controller is created, and the zone
    // the next video comes from.
    static AdNetwork currentAdNetwork;
    static int32_t zoneIndex;
    static bool adNetworkChosen;

    // The second network's zones, one per zone index ("ads.secondNetworkZoneIds"; an entry missing
    // or not a plausible id is empty, and never available).
    std::array<std::string, ZoneCount> secondNetworkZoneIds;
    // How many readiness checks of this controller found no video on the current network.
    int32_t fallbackCount = 0;

    void StartMediation();
    void OnCheckAds(const Notification& n);
    void OnPlayAds(const Notification& n);
    void ShowRewardedVideo();
    void OnMediationAdState(const std::string& state, const std::string& tag);
    void StartMediationTestSuite();

    // The direct path. A zone is 0 to 4; any other is never ready and plays nothing.
    bool IsZoneReady(int32_t zone);
    void PlayZone(int32_t zone);
    bool IsFirstNetworkReady(int32_t zone);
    bool IsSecondNetworkReady(int32_t zone);
    void PlayFirstNetwork(int32_t zone);
    void PlaySecondNetwork(int32_t zone);
    static void AdvanceZoneIndex();
    static void SwitchAdNetwork();
    void InitSecondAdNetwork();
    void OnVideoShowResult(engine::AdvertService::ShowResult result);
    void OnSecondNetworkRewardResult(bool success, const std::string& name, int amount);
    void OnSecondNetworkVideoFinished(const std::string& zoneId);

    void Awake() override;
    void OnDestroy() override;

  private:
    void Observe(bool on);
    engine::Task PostFailNextFrame();
    void PostOutcome(bool shown, const std::string& zone);

    // The zone of the video last played: its result is reported for that zone, whatever zone
    // comes next meanwhile.
    int32_t playedZone_ = 0;
};

// A developer button's action: asks for a video as the result screen does.
class TestAds : public engine::Component {
  public:
    TestAds();
    void ShowRewardedAd();
};

}  // namespace hexfeast
