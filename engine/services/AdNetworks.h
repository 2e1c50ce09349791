#pragma once
// Two advertising networks reached without the mediation kit. Every showing of either ends in one
// report on the frame loop, never inside the call that asked.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The engine's own advertising service: placements by name.
class AdvertService {
  public:
    enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
    struct ShowOptions {
        std::function<void(ShowResult)> resultCallback;
    };

    virtual ~AdvertService() = default;
    virtual bool IsReady(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId, ShowOptions options) = 0;
};

// A second video-advertising network: zones by identifier, configured once with the application's
// identifier and its zones.
class VideoNetwork {
  public:
    using VideoFinished = std::function<void(const std::string& zoneId)>;
    using RewardResult = std::function<void(bool success, const std::string& name, int amount)>;

    virtual ~VideoNetwork() = default;
    // Replace the callback set before; an empty one drops it.
    virtual void SetVideoFinishedCallback(VideoFinished callback) = 0;
    virtual void SetRewardResultCallback(RewardResult callback) = 0;
    virtual void Configure(const std::string& options, const std::string& appId,
                           const std::vector<std::string>& zoneIds) = 0;
    virtual bool IsRewardedZoneAvailable(const std::string& zoneId) = 0;
    // After the video ends the video-finished callback hears of it, then the reward result:
    // success only when it was watched to the end.
    virtual void ShowRewardedZone(const std::string& zoneId, bool ownRewardPopup) = 0;
};

}  // namespace engine
