#pragma once
// The desktop stand-in for the rewarded-video kit. A showing is a countdown overlay in the window
// (a card, a ring that empties and a close button); watched to the end it reports complete,
// closed early incomplete. When no video is ready the showing still ends, with incomplete at the
// next frame, so an asker is never left waiting.
//
// Settings: "ads.videoAvailable" (default true) and "ads.videoSeconds" (default 5) of the
// configuration, and a script file named by $HEXFEAST_ADS_SCRIPT or "ads.script":
//   {"available": true, "seconds": 3, "plays": ["watch", "close", "fail"]}
// Each showing takes the next entry of "plays": "watch" runs to its end, "close" closes itself
// after a second, "fail" cannot be shown; once the list is used up the person at the window decides.
// Every call is recorded for tests.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/RewardedVideo.h"

namespace engine {

class RewardedVideoPlayer;

class LocalRewardedVideo : public RewardedVideo {
  public:
    enum class Play { Watch, Close, Fail, Person };

    // Reads the settings and the script (a bad script is logged and ignored).
    LocalRewardedVideo();
    ~LocalRewardedVideo() override;

    void Start(const std::string& publisherKey) override;
    void FetchRewardedVideo() override;
    void SetRewardedVideoListener(Listener listener) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo() override;
    void ShowTestSuite() override;

    // Test and script controls.
    void SetAvailable(bool available) { available_ = available; }
    void SetVideoSeconds(float seconds) { seconds_ = seconds; }
    void QueuePlay(Play play) { plays_.push_back(play); }
    // Reads a script text; false (and nothing changed) when it is not a valid script.
    bool LoadScript(const std::string& text, std::string* error = nullptr);
    // The close button of the overlay; nothing when no video is showing.
    void Close();
    bool IsShowing() const;
    float VideoSeconds() const { return seconds_; }
    // "Start(key)", "FetchRewardedVideo", "SetRewardedVideoListener", "IsRewardedVideoAvailable",
    // "ShowRewardedVideo", "ShowTestSuite", and the reports "report:<state>", in call order.
    const std::vector<std::string>& calls() const { return calls_; }

  private:
    friend class RewardedVideoPlayer;
    void Report(bool complete);

    Listener listener_;
    bool available_ = true;
    float seconds_ = 5.f;
    std::deque<Play> plays_;
    Ref<RewardedVideoPlayer> player_;
    std::vector<std::string> calls_;
    // A player reports only while the stand-in that made it lives.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
