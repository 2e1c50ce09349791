/*
 * Imitates a rewarded-video kit: requests are recorded in calls, VideoShowings runs the video, and
 * Report passes the outcome to the one listener. Start and FetchRewardedVideo prepare nothing, so
 * availability does not depend on them.
 */
#include "engine/services/LocalRewardedVideo.h"

#include "engine/core/Log.h"
#include "engine/storage/Config.h"

namespace engine {

bool LocalRewardedVideo::Configure(const nlohmann::json& script, std::string* error) {
    calls.Clear();
    // The setting serves as the availability default handed to VideoShowings along with the
    // script. The listener is left in place, so it survives a new configuration.
    return showings_.Configure("rewarded video", script,
                               Config::Instance().GetBool("ads.videoAvailable", true), error);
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
    return showings_.Ready();
}

void LocalRewardedVideo::ShowRewardedVideo() {
    calls.Add("ShowRewardedVideo");
    // Closed early and not shown both become false here, so the listener cannot tell them apart.
    showings_.Show(
        [this](VideoShowings::Ending ending) { Report(ending == VideoShowings::Ending::Watched); });
}

void LocalRewardedVideo::ShowTestSuite() {
    calls.Add("ShowTestSuite");
    Log::Info("rewarded video: the local stand-in has no test suite");
}

void LocalRewardedVideo::Report(bool complete) {
    const char* state = complete ? StateComplete : StateIncomplete;
    calls.Add("Report", {state});
    // The listener is optional; without one the outcome is still found in calls.
    if (listener_) listener_(state, "");
}

}  // namespace engine
