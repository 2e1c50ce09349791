#include "engine/services/LocalRewardedVideo.h"

#include <cmath>
#include <memory>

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

// One showing: the overlay's countdown on the unscaled clock, and its single report.
class RewardedVideoPlayer : public Component {
  public:
    using Play = LocalRewardedVideo::Play;
    // Seconds a scripted "close" lets the video run.
    static constexpr float ScriptedCloseAfter = 1.f;

    // The stand-in lives for the whole process.
    LocalRewardedVideo* owner = nullptr;
    Play play = Play::Person;
    float seconds = 5.f;
    Ref<UILabel> countdown;
    Ref<UISprite> ring;

    void OnClose() { closed_ = true; }

    void Update() override {
        if (reported_) return;
        if (closed_) return Finish(false);
        elapsed_ += Time::unscaledDeltaTime();
        if (play == Play::Close && elapsed_ >= ScriptedCloseAfter) return Finish(false);
        if (elapsed_ >= seconds) return Finish(true);
        const float left = seconds - elapsed_;
        if (UILabel* label = countdown.get())
            label->setText(std::to_string(static_cast<int>(std::ceil(left))));
        if (UISprite* fill = ring.get()) fill->setFillAmount(seconds > 0.f ? left / seconds : 0.f);
    }

  private:
    void Finish(bool complete) {
        reported_ = true;
        Destroy(gameObject());
        if (owner) owner->Report(complete);
    }

    float elapsed_ = 0.f;
    bool closed_ = false;
    bool reported_ = false;
};

namespace {

using namespace OverlayParts;

// The overlay of one showing.
RewardedVideoPlayer* BuildPlayer(LocalRewardedVideo::Play play, float seconds) {
    SceneObject* root = Root("RewardedVideoOverlay", Color{0.05f, 0.04f, 0.08f, 0.94f});
    auto* player = root->AddComponent<RewardedVideoPlayer>();
    player->play = play;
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
           Callback<>(player, &RewardedVideoPlayer::OnClose));
    return player;
}

}  // namespace

bool LocalRewardedVideo::Configure(const nlohmann::json& script, std::string* error) {
    calls.Clear();
    plays_.clear();
    if (RewardedVideoPlayer* player = player_.get()) DestroyImmediate(player->gameObject());
    player_.reset();
    const Config& config = Config::Instance();
    available_ = config.GetBool("ads.videoAvailable", true);
    seconds_ = static_cast<float>(config.GetInt("ads.videoSeconds", 5));
    auto fail = [&](const std::string& why) {
        Log::Error("rewarded video script: " + why + "; ignored");
        if (error) *error = why;
        return false;
    };
    if (!script.is_object()) return fail("not an object");
    std::deque<Play> plays;
    if (auto it = script.find("plays"); it != script.end()) {
        if (!it->is_array()) return fail("\"plays\" is not a list");
        for (const auto& p : *it) {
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
    auto available = script.find("available");
    if (available != script.end() && !available->is_boolean())
        return fail("\"available\" is not true or false");
    auto seconds = script.find("seconds");
    if (seconds != script.end() &&
        (!seconds->is_number() || seconds->get<double>() < 0. || seconds->get<double>() > MaxSeconds))
        return fail("\"seconds\" is not a number of seconds up to 600");
    if (available != script.end()) available_ = available->get<bool>();
    if (seconds != script.end()) seconds_ = seconds->get<float>();
    plays_ = std::move(plays);
    return true;
}

void LocalRewardedVideo::Start(const std::string& publisherKey) {
    // The key is a setting of the build; the record says only whether one was given.
    calls.Add("Start", {publisherKey.empty() ? "" : "key"});
}

void LocalRewardedVideo::FetchRewardedVideo() {
    calls.Add("FetchRewardedVideo");
}

void LocalRewardedVideo::SetRewardedVideoListener(Listener listener) {
    calls.Add("SetRewardedVideoListener");
    listener_ = std::move(listener);
}

bool LocalRewardedVideo::IsRewardedVideoAvailable() {
    calls.Add("IsRewardedVideoAvailable");
    return available_ && !IsShowing();
}

void LocalRewardedVideo::ShowRewardedVideo() {
    calls.Add("ShowRewardedVideo");
    Play play = Play::Person;
    if (!plays_.empty() && available_ && !IsShowing()) {
        play = plays_.front();
        plays_.pop_front();
    }
    // No video ready, a second showing while one runs, or a scripted failure: it cannot be shown,
    // and says so at the next frame.
    if (!available_ || IsShowing() || play == Play::Fail) {
        ServiceQueue::Post([this] { Report(false); });
        return;
    }
    RewardedVideoPlayer* player = BuildPlayer(play, seconds_);
    player->owner = this;
    player_ = player;
}

void LocalRewardedVideo::ShowTestSuite() {
    calls.Add("ShowTestSuite");
    Log::Info("rewarded video: the local stand-in has no test suite");
}

void LocalRewardedVideo::Close() {
    if (RewardedVideoPlayer* player = player_.get()) player->OnClose();
}

bool LocalRewardedVideo::IsShowing() const {
    const RewardedVideoPlayer* player = player_.get();
    return player && !player->gameObject()->isBeingDestroyed();
}

void LocalRewardedVideo::Report(bool complete) {
    const char* state = complete ? StateComplete : StateIncomplete;
    calls.Add("Report", {state});
    if (listener_) listener_(state, "");
}

}  // namespace engine
