/*
 * Plays two advertising networks on the desktop by letting VideoShowings run the video and turning
 * its ending into each network's own results. Every request is recorded in calls before it is
 * acted on. Placement and zone ids are recorded and passed back but do not affect whether a video
 * is ready.
 */
#include "engine/services/LocalAdNetworks.h"

namespace engine {

bool LocalAdvertService::Configure(const nlohmann::json& script, std::string* error) {
    calls.Clear();
    return showings.Configure("advert service", script, true, error);
}

bool LocalAdvertService::IsReady(const std::string& placementId) {
    calls.Add("IsReady", {placementId});
    return showings.Ready();
}

void LocalAdvertService::Show(const std::string& placementId, ShowOptions options) {
    calls.Add("Show", {placementId});
    // The callback is moved into the closure, which also holds this object by plain pointer, so
    // the service must outlive the showing.
    showings.Show([this, callback = std::move(options.resultCallback)](VideoShowings::Ending ending) {
        const ShowResult result = ending == VideoShowings::Ending::Watched  ? ShowResult::Finished
                                  : ending == VideoShowings::Ending::Closed ? ShowResult::Skipped
                                                                            : ShowResult::Failed;
        // Recorded ahead of the callback, so code run by the callback already finds the result in
        // calls.
        calls.Add("Result", {std::to_string(static_cast<int>(result))});
        if (callback) callback(result);
    });
}

bool LocalVideoNetwork::Configure(const nlohmann::json& script, std::string* error) {
    calls.Clear();
    videoFinished_ = {};
    rewardResult_ = {};
    return showings.Configure("video network", script, true, error);
}

void LocalVideoNetwork::SetVideoFinishedCallback(VideoFinished callback) {
    calls.Add("SetVideoFinishedCallback");
    videoFinished_ = std::move(callback);
}

void LocalVideoNetwork::SetRewardResultCallback(RewardResult callback) {
    calls.Add("SetRewardResultCallback");
    rewardResult_ = std::move(callback);
}

void LocalVideoNetwork::Configure(const std::string& options, const std::string& appId,
                                  const std::vector<std::string>& zoneIds) {
    // Builds a list such as "a,b" for the record; the comma is added only once there is text
    // before it. Nothing else is kept from this setup.
    std::string zones;
    for (const std::string& zone : zoneIds) zones += (zones.empty() ? "" : ",") + zone;
    calls.Add("Configure", {options, appId, zones});
}

bool LocalVideoNetwork::IsRewardedZoneAvailable(const std::string& zoneId) {
    calls.Add("IsRewardedZoneAvailable", {zoneId});
    return showings.Ready();
}

void LocalVideoNetwork::ShowRewardedZone(const std::string& zoneId, bool ownRewardPopup) {
    calls.Add("ShowRewardedZone", {zoneId, ownRewardPopup ? "popup" : "no popup"});
    showings.Show([this, zoneId](VideoShowings::Ending ending) {
        const bool watched = ending == VideoShowings::Ending::Watched;
        // A video that was not shown has no finished event, yet the reward result below is still
        // reported, as a failure with an empty name and amount 0.
        if (ending != VideoShowings::Ending::NotShown) {
            calls.Add("VideoFinished", {zoneId});
            // The callbacks are looked up when the showing ends, so one registered during the
            // video is used. Finished comes before the reward.
            if (videoFinished_) videoFinished_(zoneId);
        }
        calls.Add("RewardResult", {watched ? "success" : "no success"});
        if (rewardResult_) rewardResult_(watched, watched ? RewardName : "", watched ? RewardAmount : 0);
    });
}

}  // namespace engine
