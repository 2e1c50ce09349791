#pragma once
// The rewarded-video service of the advertising mediation kit. Started once with the publisher
// key, it fetches a video, says whether one is ready and shows it. Every showing ends in exactly
// one report to the display listener, on the frame loop and never inside the call that asked:
// StateComplete when the video was watched to the end, StateIncomplete when it was closed early
// or could not be shown at all.
#include <functional>
#include <string>

namespace engine {

class RewardedVideo {
  public:
    using Listener = std::function<void(const std::string& state, const std::string& tag)>;
    static constexpr const char* StateComplete = "incentivized_result_complete";
    static constexpr const char* StateIncomplete = "incentivized_result_incomplete";

    virtual ~RewardedVideo() = default;

    virtual void Start(const std::string& publisherKey) = 0;
    virtual void FetchRewardedVideo() = 0;
    // Replaces the listener set before; an empty one drops it.
    virtual void SetRewardedVideoListener(Listener listener) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;
    // The kit's own diagnostics screen, for a developer control.
    virtual void ShowTestSuite() = 0;
};

}  // namespace engine
