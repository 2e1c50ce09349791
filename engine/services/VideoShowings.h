#pragma once
// How the desktop stand-ins of the advertising services show a video: a countdown overlay in the
// window (a card, a ring that empties and a close button). A showing ends once, on the frame loop
// and never inside the call that began it: Watched when the countdown ran out, Closed when it was
// closed early, NotShown at the next frame when no video was ready or one was already showing.
//
// A service's script section may set {"available": true, "seconds": 3, "plays": ["watch", "close",
// "fail"]}. Each showing takes the next entry of "plays": "watch" runs to its end, "close" closes
// itself after a second, "fail" cannot be shown; once the list is used up the person at the window
// decides.
#include <deque>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class VideoPlayer;

class VideoShowings {
  public:
    enum class Play { Watch, Close, Fail, Person };
    enum class Ending { Watched, Closed, NotShown };
    using Done = std::function<void(Ending)>;
    static constexpr float MaxSeconds = 600.f;

    // Back to the given readiness, the length "ads.videoSeconds" (default 5) of the configuration
    // and the section over them: no showing, no plays queued. A section that is not a valid script
    // is logged (under the service's name) and ignored; false then.
    bool Configure(const std::string& service, const nlohmann::json& section, bool available,
                   std::string* error = nullptr);
    // Begins a showing; `done` is called once, with how it ended.
    void Show(Done done);
    // A video is ready and none is showing.
    bool Ready() const { return available_ && !IsShowing(); }

    void SetAvailable(bool available) { available_ = available; }
    void SetVideoSeconds(float seconds) { seconds_ = seconds; }
    void QueuePlay(Play play) { plays_.push_back(play); }
    // The close button of the overlay; nothing when no video is showing.
    void Close();
    bool IsShowing() const;
    float VideoSeconds() const { return seconds_; }

  private:
    bool available_ = true;
    float seconds_ = 5.f;
    std::deque<Play> plays_;
    Ref<VideoPlayer> player_;
};

}  // namespace engine
