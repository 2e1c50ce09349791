// The desktop stand-in of the rewarded-video kit: each showing ends in one report, on a later
// frame, complete only when the countdown ran out; scripts choose outcomes and bad ones are refused.
#include "engine/services/LocalRewardedVideo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "tests/EngineFixture.h"

namespace hexfeast::testing {
namespace {

// Collects the state of every report in order, so a test can check both which outcome came and how
// many. Input is cleared before and after each test so that queued pointer events do not carry
// over.
class RewardedVideoTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Clear();
        // The waits in the tests that set no length of their own are chosen around these 3
        // seconds.
        kit.SetVideoSeconds(3.f);
        kit.SetRewardedVideoListener(
            [this](const std::string& state, const std::string&) { reports.push_back(state); });
    }
    void TearDown() override {
        engine::Input::Clear();
        EngineTest::TearDown();
    }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, since a product that
    // lands just under a whole number would otherwise lose one: 1.4 gives 84.
    static void Wait(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

    engine::LocalRewardedVideo kit;
    std::vector<std::string> reports;
};

TEST_F(RewardedVideoTest, AWatchedVideoReportsCompleteWhenItsCountdownEndsAndNotBefore) {
    ASSERT_TRUE(kit.IsRewardedVideoAvailable());
    kit.ShowRewardedVideo();
    EXPECT_TRUE(reports.empty()) << "never inside the call";
    EXPECT_TRUE(kit.IsShowing());
    EXPECT_FALSE(kit.IsRewardedVideoAvailable()) << "one video at a time";
    engine::SceneObject* overlay = engine::FindObjectOfType<engine::UIRoot>(true)->gameObject();
    ASSERT_NE(overlay, nullptr);
    Wait(1.5f);
    // After 90 frames half of the 3 seconds is left, and 1.5 is shown as "2".
    EXPECT_EQ(overlay->Find("Card/Ring/Seconds")->GetComponent<engine::UILabel>()->text(), "2");
    // This brings the total to 2.9 seconds, just short of the end; the 0.2 that follows passes it
    // at 3.1.
    Wait(1.4f);
    EXPECT_TRUE(reports.empty());
    Wait(0.2f);
    EXPECT_EQ(reports, std::vector<std::string>{engine::RewardedVideo::StateComplete});
    // The overlay is checked one frame after the report, not in the same frame.
    Step();
    EXPECT_FALSE(kit.IsShowing());
    EXPECT_TRUE(kit.IsRewardedVideoAvailable()) << "the next video is ready again";
}

TEST_F(RewardedVideoTest, TheCloseButtonEndsTheVideoIncompleteOnce) {
    kit.ShowRewardedVideo();
    // Offsets from the window centre (360, 640) give the point (650, 80), with y growing
    // downwards.
    Wait(1.f);
    // The close button sits at the top right of the 720 x 1280 window.
    const engine::Vec2 close{360.f + 290.f, 640.f - 560.f};
    engine::Input::QueuePointerDown(close);
    engine::Input::QueuePointerUp(close);
    Step(2);
    EXPECT_EQ(reports, std::vector<std::string>{engine::RewardedVideo::StateIncomplete});
    // Longer than the whole 3 second countdown, so one still running after the close would add a
    // second report.
    Wait(5.f);
    EXPECT_EQ(reports.size(), 1u) << "no second report once closed";
}

TEST_F(RewardedVideoTest, AShowingThatCannotPlayStillReportsIncompleteOnTheNextFrame) {
    kit.SetAvailable(false);
    EXPECT_FALSE(kit.IsRewardedVideoAvailable());
    kit.ShowRewardedVideo();
    EXPECT_TRUE(reports.empty());
    Step();
    EXPECT_EQ(reports, std::vector<std::string>{engine::RewardedVideo::StateIncomplete});
    // The log starts with the listener set in SetUp and also holds the kit's own Report. The calls
    // that set the length and availability do not appear in it.
    EXPECT_EQ(kit.calls.Names(),
              (std::vector<std::string>{"SetRewardedVideoListener", "IsRewardedVideoAvailable",
                                        "ShowRewardedVideo", "Report"}));
    EXPECT_EQ(kit.calls.Last("Report")->args, std::vector<std::string>{"incentivized_result_incomplete"});
}

TEST_F(RewardedVideoTest, ScriptedPlaysAreTakenInOrderThenThePersonDecides) {
    // The script's 2 seconds replace the 3 from SetUp, so each wait of 2.2 is long enough for
    // "watch" to run out. Every showing uses up one entry of plays.
    ASSERT_TRUE(
        kit.Configure(nlohmann::json::parse(R"({"seconds": 2, "plays": ["fail", "close", "watch"]})")));
    for (int i = 0; i < 3; ++i) {
        kit.ShowRewardedVideo();
        Wait(2.2f);
    }
    EXPECT_EQ(reports, (std::vector<std::string>{engine::RewardedVideo::StateIncomplete,
                                                 engine::RewardedVideo::StateIncomplete,
                                                 engine::RewardedVideo::StateComplete}));
    // The three entries are spent, so this showing runs until Close ends it halfway. The report
    // before it was complete, so an incomplete one at the back must be new.
    kit.ShowRewardedVideo();
    Wait(1.f);
    kit.Close();
    Step();
    EXPECT_EQ(reports.back(), engine::RewardedVideo::StateIncomplete);
}

TEST_F(RewardedVideoTest, BadScriptsAreRefusedForTheSettings) {
    for (const char* script :
         {R"([])", R"({"plays": ["dance"]})", R"({"plays": "watch"})", R"({"available": "yes"})",
          R"({"seconds": -1})", R"({"seconds": 100000})", R"({"plays": [["watch"]]})"}) {
        // Both settings are moved off their defaults before each script, because a refused script
        // must put them back to available and 5 seconds, not leave them as they were.
        kit.SetVideoSeconds(1.f);
        kit.SetAvailable(false);
        std::string error;
        EXPECT_FALSE(kit.Configure(nlohmann::json::parse(script), &error)) << script;
        EXPECT_FALSE(error.empty()) << script;
        EXPECT_TRUE(kit.IsRewardedVideoAvailable()) << script;
        EXPECT_EQ(kit.VideoSeconds(), 5.f) << script;
    }
    // A script may give just one setting; leaving out seconds and plays is no error.
    EXPECT_TRUE(kit.Configure(nlohmann::json::parse(R"({"available": false})")));
    EXPECT_FALSE(kit.IsRewardedVideoAvailable());
}

}  // namespace
}  // namespace hexfeast::testing
