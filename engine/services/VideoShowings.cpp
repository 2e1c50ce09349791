/*
 * Shows a rewarded video as a countdown overlay and reports how it ended. Show takes the next
 * scripted play, then either builds an overlay whose component counts down in Update or, when
 * nothing can be shown, posts NotShown through the service queue. The component holds the callback
 * and its own copy of the play and length, while VideoShowings keeps a Ref to it, through which
 * Ready, Close and IsShowing find the running video. Configure resets this state and then applies
 * a script whole or not at all.
 */
#include "engine/services/VideoShowings.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/OverlayParts.h"
#include "engine/services/ServiceQueue.h"
#include "engine/storage/Config.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace engine {

// One showing: the overlay's countdown on the unscaled clock, and its single ending.
class VideoPlayer : public Component {
  public:
    using Play = VideoShowings::Play;
    using Ending = VideoShowings::Ending;
    // Seconds a scripted "close" lets the video run.
    static constexpr float ScriptedCloseAfter = 1.f;

    VideoShowings::Done done;
    Play play = Play::Person;
    float seconds = 5.f;
    Ref<UILabel> countdown;
    Ref<UISprite> ring;

    // Only notes the press; the next Update reports it, so the callback does not run inside the
    // click or inside VideoShowings::Close.
    void OnClose() { closed_ = true; }

    void Update() override {
        // Update may still be called between Finish and the object's removal; this keeps a second
        // ending from being reported.
        if (reported_) return;
        // Checked before the countdown, so a press noted in the frame in which the time runs out
        // counts as Closed.
        if (closed_) return Finish(Ending::Closed);
        elapsed_ += Time::unscaledDeltaTime();
        if (play == Play::Close && elapsed_ >= ScriptedCloseAfter) return Finish(Ending::Closed);
        if (elapsed_ >= seconds) return Finish(Ending::Watched);
        // With 5 seconds and 1.4 elapsed, 3.6 are left: the label rounds up to 4 and the ring is
        // filled to 0.72. Rounding up keeps the label from showing 0 while the video still runs.
        const float left = seconds - elapsed_;
        if (UILabel* label = countdown.get())
            label->setText(std::to_string(static_cast<int>(std::ceil(left))));
        if (UISprite* fill = ring.get()) fill->setFillAmount(seconds > 0.f ? left / seconds : 0.f);
    }

  private:
    // The overlay is destroyed before the callback runs because IsShowing does not count an
    // overlay that is being destroyed. A callback that calls Show at once can therefore begin the
    // next video.
    void Finish(Ending ending) {
        reported_ = true;
        Destroy(gameObject());
        if (done) done(ending);
    }

    float elapsed_ = 0.f;
    bool closed_ = false;
    bool reported_ = false;
};

namespace {

using namespace OverlayParts;

// The overlay of one showing.
VideoPlayer* BuildPlayer(VideoShowings::Play play, float seconds) {
    SceneObject* root = Root("RewardedVideoOverlay", Color{0.05f, 0.04f, 0.08f, 0.94f});
    auto* player = root->AddComponent<VideoPlayer>();
    player->play = play;
    // The player has its own copy, so SetVideoSeconds during a showing affects only later ones.
    player->seconds = seconds;

    SceneObject* card = Child(root, "Card", 0.f, 60.f);
    Sprite(card, "panel", 600, 640, 1, Color::White());
    Label(Child(card, "Title", 0.f, 240.f), "Rewarded video", 44, 540, 70, 3, Color::White());
    Sprite(Child(card, "Mascot", 0.f, 40.f), "mascot_2", 220, 242, 2, Color::White());
    SceneObject* ringObject = Child(card, "Ring", 0.f, -190.f);
    Sprite(ringObject, "timer_ring", 150, 150, 3, Color::White());
    SceneObject* fillObject = Child(ringObject, "Fill", 0.f, 0.f);
    UISprite* fill = Sprite(fillObject, "timer_ring_fill", 150, 150, 4, Color::White());
    fill->type = UISprite::Type::Filled;
    fill->fillOrigin = FillOrigin::Top;
    player->ring = fill;
    player->countdown = Label(Child(ringObject, "Seconds", 0.f, 0.f),
                              std::to_string(static_cast<int>(seconds)), 56, 120, 80, 5, Color::White());
    Label(Child(root, "Hint", 0.f, -380.f), "Watch to the end for your reward", 28, 640, 50, 3,
          Color{1.f, 0.93f, 0.8f, 1.f});

    Button(root, "CloseButton", 290.f, 560.f, 88, 88, "button_close", "", 6,
           Callback<>(player, &VideoPlayer::OnClose));
    return player;
}

}  // namespace

bool VideoShowings::Configure(const std::string& service, const nlohmann::json& script, bool available,
                              std::string* error) {
    // The reset comes before the checks, so a rejected script still leaves the given readiness,
    // the configured length and an empty play list.
    plays_.clear();
    if (VideoPlayer* player = player_.get()) DestroyImmediate(player->gameObject());
    player_.reset();
    available_ = available;
    seconds_ = static_cast<float>(Config::Instance().GetInt("ads.videoSeconds", 5));
    auto fail = [&](const std::string& why) {
        Log::Error(service + " script: " + why + "; ignored");
        if (error) *error = why;
        return false;
    };
    if (!script.is_object()) return fail("not an object");
    // Plays are gathered in a local list and the members are set after the last check, so a bad
    // third entry does not leave the first two queued.
    std::deque<Play> plays;
    if (auto it = script.find("plays"); it != script.end()) {
        if (!it->is_array()) return fail("\"plays\" is not a list");
        for (const auto& p : *it) {
            // An entry that is not a string matches none of the three words and is rejected as
            // unknown.
            const std::string name = p.is_string() ? p.get<std::string>() : "";
            if (name == "watch")
                plays.push_back(Play::Watch);
            else if (name == "close")
                plays.push_back(Play::Close);
            else if (name == "fail")
                plays.push_back(Play::Fail);
            else
                return fail("unknown play " + p.dump());
        }
    }
    auto availableIt = script.find("available");
    if (availableIt != script.end() && !availableIt->is_boolean())
        return fail("\"available\" is not true or false");
    auto secondsIt = script.find("seconds");
    // The type is tested first because reading a string or a list as a double throws. The limits 0
    // and 600 are themselves accepted.
    if (secondsIt != script.end() &&
        (!secondsIt->is_number() || secondsIt->get<double>() < 0. || secondsIt->get<double>() > MaxSeconds))
        return fail("\"seconds\" is not a number of seconds up to 600");
    if (availableIt != script.end()) available_ = availableIt->get<bool>();
    if (secondsIt != script.end()) seconds_ = secondsIt->get<float>();
    plays_ = std::move(plays);
    return true;
}

void VideoShowings::Show(Done done) {
    Play play = Play::Person;
    // An entry is used up only when a video is ready, so a call refused because another video is
    // running leaves the script in step. A "fail" entry is used up although nothing is shown.
    if (!plays_.empty() && Ready()) {
        play = plays_.front();
        plays_.pop_front();
    }
    // No video ready, a second showing while one runs, or a scripted failure: it cannot be shown,
    // and says so at the next frame.
    if (!Ready() || play == Play::Fail) {
        ServiceQueue::Post([done = std::move(done)] {
            if (done) done(Ending::NotShown);
        });
        return;
    }
    VideoPlayer* player = BuildPlayer(play, seconds_);
    player->done = std::move(done);
    player_ = player;
}

void VideoShowings::Close() {
    if (VideoPlayer* player = player_.get()) player->OnClose();
}

// The Ref can still lead to an overlay that is on its way out, so the object's state is asked as
// well.
bool VideoShowings::IsShowing() const {
    const VideoPlayer* player = player_.get();
    return player && !player->gameObject()->isBeingDestroyed();
}

}  // namespace engine
