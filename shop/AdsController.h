#pragma once
// The one place that talks to the advertising kit. Others ask on the message bus whether a
// rewarded video is ready ("CHECK_ADS_NOTIFICATION", answered by "ADS_AVAILABLE_NOTIFICATION"
// only when one is) and ask for one to play ("PLAY_ADS_NOTIFICATION"). Every play request ends
// in exactly one of "SHOWN_ADS_NOTIFICATION" (watched to the end) or
// "ADS_FAIL_TO_SHOW_NOTIFICATION" (closed early, or no video could be shown), both with "zone"
// and both on a later frame: an offer waiting on the answer is never left stuck.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "frame/Notification.h"

namespace hexfeast {

// The advertising networks of the direct path; the mediation kit serves every request here.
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

    // Chosen once per run, when the first controller is created.
    static AdNetwork currentAdNetwork;
    static bool adNetworkChosen;

    void StartMediation();
    void OnCheckAds(const Notification& n);
    void OnPlayAds(const Notification& n);
    void ShowRewardedVideo();
    void OnMediationAdState(const std::string& state, const std::string& tag);
    void StartMediationTestSuite();

    void Awake() override;
    void OnDestroy() override;

  private:
    void Observe(bool on);
    engine::Task PostFailNextFrame();
};

// A developer button's action: asks for a video as the result screen does.
class TestAds : public engine::Component {
  public:
    TestAds();
    void ShowRewardedAd();
};

}  // namespace hexfeast
