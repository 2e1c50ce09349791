#pragma once
// The desktop stand-ins of the two direct advertising networks. Both show the stand-ins' countdown
// overlay (VideoShowings) and record every call.
//
// The services script's "advertService" and "videoNetwork" sections set "available", "seconds"
// and "plays" (see VideoShowings); without them a video is ready and lasts "ads.videoSeconds".
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/AdNetworks.h"
#include "engine/services/ServiceCalls.h"
#include "engine/services/VideoShowings.h"

namespace engine {

class LocalAdvertService : public AdvertService {
  public:
    // Back to the settings and the script's section: nothing recorded, no showing, no plays queued.
    bool Configure(const nlohmann::json& script, std::string* error = nullptr);

    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId, ShowOptions options) override;

    // Test controls: readiness, length and outcomes of the showings, and the overlay's close button.
    VideoShowings showings;
    // Every call, and each showing's result as "Result" with its number.
    ServiceCalls calls;
};

class LocalVideoNetwork : public VideoNetwork {
  public:
    // What a watched video rewards.
    static constexpr const char* RewardName = "reward";
    static constexpr int RewardAmount = 1;

    // Back to the settings and the script's section: nothing recorded, callbacks and configuration
    // dropped, no showing, no plays queued.
    bool Configure(const nlohmann::json& script, std::string* error = nullptr);

    void SetVideoFinishedCallback(VideoFinished callback) override;
    void SetRewardResultCallback(RewardResult callback) override;
    void Configure(const std::string& options, const std::string& appId,
                   const std::vector<std::string>& zoneIds) override;
    bool IsRewardedZoneAvailable(const std::string& zoneId) override;
    void ShowRewardedZone(const std::string& zoneId, bool ownRewardPopup) override;

    VideoShowings showings;
    // Every call (Configure with the options, the application id and the zones joined by ","), and
    // each showing's end as "VideoFinished" and "RewardResult".
    ServiceCalls calls;

  private:
    VideoFinished videoFinished_;
    RewardResult rewardResult_;
};

}  // namespace engine
