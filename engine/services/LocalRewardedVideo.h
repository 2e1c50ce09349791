#pragma once
// The desktop stand-in for the rewarded-video kit. A showing is a countdown overlay in the window
// (a card, a ring that empties and a close button); watched to the end it reports complete,
// closed early incomplete. When no video is ready the showing still ends, with incomplete at the
// next frame, so an asker is never left waiting.
//
// Settings: "ads.videoAvailable" (default true) and "ads.videoSeconds" (default 5) of the
// configuration, over which the services script's "rewardedVideo" section may set
//   {"available": true, "seconds": 3, "plays": ["watch", "close", "fail"]}
// Each showing takes the next entry of "plays": "watch" runs to its end, "close" closes itself
// after a second, "fail" cannot be shown; once the list is used up the person at the window decides.
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/ServiceCalls.h"

namespace engine {

class RewardedVideoPlayer;

class LocalRewardedVideo : public RewardedVideo {
  public:
    enum class Play { Watch, Close, Fail, Person };
    static constexpr float MaxSeconds = 600.f;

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
    void SetAvailable(bool available) { available_ = available; }
    void SetVideoSeconds(float seconds) { seconds_ = seconds; }
    void QueuePlay(Play play) { plays_.push_back(play); }
    // The close button of the overlay; nothing when no video is showing.
    void Close();
    bool IsShowing() const;
    float VideoSeconds() const { return seconds_; }

    // Every call, and each showing's report as "Report" with its state.
    ServiceCalls calls;

  private:
    friend class RewardedVideoPlayer;
    void Report(bool complete);

    Listener listener_;
    bool available_ = true;
    float seconds_ = 5.f;
    std::deque<Play> plays_;
    Ref<RewardedVideoPlayer> player_;
};

}  // namespace engine
