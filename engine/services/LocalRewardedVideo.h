#pragma once
// The desktop stand-in for the rewarded-video kit. A showing is the stand-ins' countdown overlay
// (VideoShowings); watched to the end it reports complete, closed early or not shown incomplete.
//
// Settings: "ads.videoAvailable" (default true) and "ads.videoSeconds" (default 5) of the
// configuration, over which the services script's "rewardedVideo" section may set "available",
// "seconds" and "plays" (see VideoShowings).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/RewardedVideo.h"
#include "engine/services/ServiceCalls.h"
#include "engine/services/VideoShowings.h"

namespace engine {

class LocalRewardedVideo : public RewardedVideo {
  public:
    using Play = VideoShowings::Play;

    // Back to the settings and the script's section: nothing recorded, no showing, no plays queued.
    // A section that is not a valid script is logged and ignored; false then.
    bool Configure(const nlohmann::json& script, std::string* error = nullptr);

    void Start(const std::string& publisherKey) override;
    void FetchRewardedVideo() override;
    void SetRewardedVideoListener(Listener listener) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void ShowTestSuite() override;

    // Test controls.
    void SetAvailable(bool available) { showings_.SetAvailable(available); }
    void SetVideoSeconds(float seconds) { showings_.SetVideoSeconds(seconds); }
    void QueuePlay(Play play) { showings_.QueuePlay(play); }
    // The close button of the overlay; nothing when no video is showing.
    void Close() { showings_.Close(); }
    bool IsShowing() const { return showings_.IsShowing(); }
    float VideoSeconds() const { return showings_.VideoSeconds(); }

    // Every call, and each showing's report as "Report" with its state.
    ServiceCalls calls;

  private:
    void Report(bool complete);

    Listener listener_;
    VideoShowings showings_;
};

}  // namespace engine
