// The advert controller's direct path: readiness falls back to the other network once per
// controller, each finished video moves on to the next zone of the other network, and each
// network's outcome becomes the bus's result with the zone it came from.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/services/Device.h"
#include "engine/storage/Config.h"
#include "shop/AdsController.h"
#include "tests/shop/AdsFixture.h"

namespace hexfeast::testing {
namespace {

using engine::VideoShowings;

class AdsDirectPathTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The build's own settings of the second network.
        std::ifstream file(std::string(HEXFEAST_SOURCE_DIR) + "/assets/config/default.json");
        // Set before the controller is created and the second network initialised. A file that
        // can't be read or has no "ads" key throws here, so the test fails in SetUp and not later
        // with odd zone names.
        engine::Config::Instance().Set("ads", nlohmann::json::parse(file).at("ads"));
        AdsController::currentAdNetwork = AdNetwork::FirstNetwork;
        AdsController::zoneIndex = 0;
        adverts = &engine::Services::LocalAdverts();
        network = &engine::Services::LocalSecondVideoNetwork();
        // One second for both networks; the waits of 1.5 and 2 seconds in the tests rely on it.
        adverts->showings.SetVideoSeconds(1.f);
        network->showings.SetVideoSeconds(1.f);
        controller = engine::SceneObject::New("Ads")->AddComponent<AdsController>();
        controller->InitSecondAdNetwork();
        for (const char* name :
             {AdsController::SHOWN_ADS_NOTIFICATION, AdsController::ADS_FAIL_TO_SHOW_NOTIFICATION})
            log.Watch(name);
        // Comes last, so that events recorded while setting up don't count in NotReadyEvents.
        engine::Services::LocalEventAnalytics().calls.Clear();
    }
    // The version override and the ads settings live outside the fixture and would otherwise reach
    // later tests.
    void TearDown() override {
        engine::Device::SetAppVersionOverride("");
        engine::Config::Instance().Set("ads", nlohmann::json::object());
        AdsTest::TearDown();
    }
    // The not-ready events recorded, as "type zoneId".
    static std::vector<std::string> NotReadyEvents() {
        std::vector<std::string> out;
        // The event's name is the first argument and its parameters follow. An event with fewer
        // than two parameters makes at() throw, so it can't pass as a shorter list.
        for (const auto& c : engine::Services::LocalEventAnalytics().calls.all())
            if (c.name == "LogEvent" && !c.args.empty() && c.args[0] == "VideoAdNotReady")
                out.push_back(c.args.at(1) + " " + c.args.at(2));
        return out;
    }

    engine::LocalAdvertService* adverts = nullptr;
    engine::LocalVideoNetwork* network = nullptr;
    AdsController* controller = nullptr;
};

// Zone 0 is asked of the first network, then of the second after the switch, which gives two
// events in that order. The switch stays in force even though the second network had nothing
// either.
TEST_F(AdsDirectPathTest, AFailedCheckFallsBackToTheOtherNetworkOnceAndLaterOnesAnswerAtOnce) {
    adverts->showings.SetAvailable(false);
    network->showings.SetAvailable(false);
    EXPECT_FALSE(controller->IsZoneReady(0));
    EXPECT_EQ(NotReadyEvents(), (std::vector<std::string>{"type=FirstNetwork zoneId=rewardedVideo",
                                                          "type=SecondNetwork zoneId=vzhexfeastdevzone001"}));
    EXPECT_EQ(AdsController::currentAdNetwork, AdNetwork::SecondNetwork);

    engine::Services::LocalEventAnalytics().calls.Clear();
    adverts->showings.SetAvailable(true);
    // Index 1 is the second zone, hence zone002. One event and not two shows that the first
    // network was not asked again.
    EXPECT_FALSE(controller->IsZoneReady(1)) << "the fallback is spent, though the first network is ready";
    EXPECT_EQ(NotReadyEvents(), std::vector<std::string>{"type=SecondNetwork zoneId=vzhexfeastdevzone002"});
    EXPECT_EQ(AdsController::currentAdNetwork, AdNetwork::SecondNetwork) << "no switch";

    // A new controller has its own fallback: the first network serves after the switch.
    engine::DestroyImmediate(controller->gameObject());
    // The static current network is still the second one, and that network is still unavailable.
    // The answer can therefore only come from the new controller's own fallback, back to the first
    // network.
    controller = engine::SceneObject::New("Ads")->AddComponent<AdsController>();
    EXPECT_TRUE(controller->IsZoneReady(1));
    EXPECT_EQ(AdsController::currentAdNetwork, AdNetwork::FirstNetwork);
    // The first network's zone names carry no number for index 0 and the index plus one after
    // that, so index 1 is rewardedVideo_2.
    EXPECT_EQ(adverts->calls.Last("IsReady")->args, std::vector<std::string>{"rewardedVideo_2"});
}

// Index and network move together after each video: index 0 plays on the first network, 1 on the
// second, 2 on the first again. That is why the expected list alternates between the two kinds of
// name while its numbers run from one to five.
TEST_F(AdsDirectPathTest, EachFinishedVideoComesFromTheNextZoneOfTheOtherNetwork) {
    const std::vector<std::string> zones = {"rewardedVideo", "vzhexfeastdevzone002", "rewardedVideo_3",
                                            "vzhexfeastdevzone004", "rewardedVideo_5"};
    for (std::size_t i = 0; i < zones.size(); ++i) {
        log.posts.clear();
        EXPECT_EQ(AdsController::zoneIndex, static_cast<int32_t>(i));
        // Both networks have videos here, so the check succeeds on the current network and doesn't
        // switch it; the alternation comes from finished videos alone.
        ASSERT_TRUE(controller->IsZoneReady(AdsController::zoneIndex));
        controller->PlayZone(AdsController::zoneIndex);
        Wait(1.5f);
        EXPECT_EQ(log.posts, (std::vector<AdsPost>{{"shown_ads_notification", {}, zones[i]}})) << i;
    }
    EXPECT_EQ(AdsController::zoneIndex, 0) << "back to the first zone after five";
    // The fifth video, index 4, played on the first network, so the turn passes to the second even
    // as the index wraps to 0.
    EXPECT_EQ(AdsController::currentAdNetwork, AdNetwork::SecondNetwork);
    // Indexes 0, 2 and 4 were shown by the first network; the second showed 1 and 3, the last of
    // them zone004.
    EXPECT_EQ(adverts->calls.Count("Show"), 3u);
    EXPECT_EQ(network->calls.Last("ShowRewardedZone")->args,
              (std::vector<std::string>{"vzhexfeastdevzone004", "no popup"}));
}

TEST_F(AdsDirectPathTest, EachNetworksOutcomeBecomesTheBussResult) {
    // A case plays the next zone (2) unless it names another; the result is for the zone played.
    struct Case {
        AdNetwork network;
        VideoShowings::Play play;
        // Empty for the one case that posts nothing: a video closed on the first network. The same
        // close on the second network is posted as a failure.
        std::vector<AdsPost> posts;
        int32_t zoneIndexAfter;
        // Has a default so that cases playing zone 2 can leave it out; it must stay the last
        // member for that to work in the braces below.
        int32_t played = 2;
    };
    const Case cases[] = {
        {AdNetwork::FirstNetwork,
         VideoShowings::Play::Watch,
         {{"shown_ads_notification", {}, "rewardedVideo_3"}},
         3},
        {AdNetwork::FirstNetwork, VideoShowings::Play::Close, {}, 2},
        {AdNetwork::FirstNetwork,
         VideoShowings::Play::Fail,
         {{"ads_fail_to_show_notification", {}, "rewardedVideo_3"}},
         2},
        {AdNetwork::SecondNetwork,
         VideoShowings::Play::Watch,
         {{"shown_ads_notification", {}, "vzhexfeastdevzone003"}},
         3},
        {AdNetwork::SecondNetwork,
         VideoShowings::Play::Close,
         {{"ads_fail_to_show_notification", {}, "vzhexfeastdevzone003"}},
         2},
        {AdNetwork::SecondNetwork,
         VideoShowings::Play::Fail,
         {{"ads_fail_to_show_notification", {}, "vzhexfeastdevzone003"}},
         2},
        {AdNetwork::FirstNetwork,
         VideoShowings::Play::Watch,
         {{"shown_ads_notification", {}, "rewardedVideo_5"}},
         3,
         4},
        {AdNetwork::FirstNetwork,
         VideoShowings::Play::Fail,
         {{"ads_fail_to_show_notification", {}, "rewardedVideo_5"}},
         2,
         4},
        {AdNetwork::SecondNetwork,
         VideoShowings::Play::Watch,
         {{"shown_ads_notification", {}, "vzhexfeastdevzone005"}},
         3,
         4},
        {AdNetwork::SecondNetwork,
         VideoShowings::Play::Fail,
         {{"ads_fail_to_show_notification", {}, "vzhexfeastdevzone005"}},
         2,
         4},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(AdsController::NetworkTypeName(c.network)) + " play " +
                                 std::to_string(static_cast<int>(c.play)) + " zone " +
                                 std::to_string(c.played);
        log.posts.clear();
        AdsController::currentAdNetwork = c.network;
        // Fixed at 2 even where zone 4 is played, which separates the two numbers. A watched zone
        // 4 is posted as rewardedVideo_5, but the index goes from 2 to 3; counting on from the
        // played zone would have wrapped it to 0.
        AdsController::zoneIndex = 2;
        const bool first = c.network == AdNetwork::FirstNetwork;
        (first ? adverts->showings : network->showings).QueuePlay(c.play);
        controller->PlayZone(c.played);
        EXPECT_TRUE(log.posts.empty()) << what << ": never inside the request";
        Wait(2.f);
        EXPECT_EQ(log.posts, c.posts) << what;
        EXPECT_EQ(AdsController::zoneIndex, c.zoneIndexAfter) << what;
        const AdNetwork other = first ? AdNetwork::SecondNetwork : AdNetwork::FirstNetwork;
        // The network changes exactly when the index does. Index 3 afterwards means the other
        // network is next; index 2 means nothing was finished and the same network stays.
        EXPECT_EQ(AdsController::currentAdNetwork, c.zoneIndexAfter != 2 ? other : c.network) << what;
    }
}

TEST_F(AdsDirectPathTest, TheSecondNetworkIsConfiguredWithTheAppVersionTheAppIdAndTheFiveZones) {
    engine::Device::SetAppVersionOverride("2.3.4");
    // SetUp has already initialised the network once, so its calls are dropped to leave only those
    // of the second run.
    network->calls.Clear();
    controller->InitSecondAdNetwork();
    // The order is part of the check: both callbacks are in place before Configure is called.
    EXPECT_EQ(network->calls.Names(),
              (std::vector<std::string>{"SetVideoFinishedCallback", "SetRewardResultCallback", "Configure"}));
    EXPECT_EQ(network->calls.Last("Configure")->args,
              (std::vector<std::string>{"version:2.3.4,store:google", "apphexfeastdevdesktop",
                                        "vzhexfeastdevzone001,vzhexfeastdevzone002,vzhexfeastdevzone003,"
                                        "vzhexfeastdevzone004,vzhexfeastdevzone005"}));
}

}  // namespace
}  // namespace hexfeast::testing
