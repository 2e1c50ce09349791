// The advert controller between the bus and the kit: a check is answered only when a video is
// ready, and every play request ends in exactly one outcome with the mediation zone.
#include "shop/AdsController.h"

#include "engine/core/SceneObject.h"
#include "tests/shop/AdsFixture.h"

namespace hexfeast::testing {
namespace {

// Puts a controller on a scene object after the base has fetched the kit and set its videos to 2
// seconds. The scene object owns the controller, so the pointer here dangles once that object is
// destroyed.
class AdsControllerTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        controller = engine::SceneObject::New("Ads")->AddComponent<AdsController>();
        for (const char* name :
             {AdsController::ADS_AVAILABLE_NOTIFICATION, AdsController::SHOWN_ADS_NOTIFICATION,
              AdsController::ADS_FAIL_TO_SHOW_NOTIFICATION})
            log.Watch(name);
    }
    AdsController* controller = nullptr;
};

TEST_F(AdsControllerTest, ChecksAreAnsweredOnlyWhileAVideoIsReady) {
    EXPECT_EQ(kit->calls.Names().front(), "Start");
    Post(AdsController::CHECK_ADS_NOTIFICATION);
    Post(AdsController::CHECK_ADS_NOTIFICATION);
    // Two checks give two answers; repeated ones are not merged.
    EXPECT_EQ(log.posts, (std::vector<AdsPost>(2, AdsPost{"ads_available_notification", true, {}})));
    kit->SetAvailable(false);
    Post(AdsController::CHECK_ADS_NOTIFICATION);
    // Still two posts: with no video ready the check meets silence, not an answer with a false
    // result.
    EXPECT_EQ(log.posts.size(), 2u);
}

TEST_F(AdsControllerTest, EveryPlayRequestEndsInOneOutcome) {
    struct Case {
        const char* what;
        bool available;
        bool closeEarly;
        const char* outcome;
    };
    const Case cases[] = {
        {"watched to the end", true, false, "shown_ads_notification"},
        {"closed early", true, true, "ads_fail_to_show_notification"},
        {"no video ready", false, false, "ads_fail_to_show_notification"},
    };
    for (const Case& c : cases) {
        log.posts.clear();
        kit->SetAvailable(c.available);
        Post(AdsController::PLAY_ADS_NOTIFICATION);
        EXPECT_TRUE(log.posts.empty()) << c.what << ": never inside the request";
        if (c.closeEarly) {
            Wait(0.5f);
            kit->Close();
        }
        // Outlasts the 2 second video. After an early close at 0.5 the clock reaches 3.0, past the
        // video's natural end, so a second outcome for the same request would show up in the log.
        Wait(2.5f);
        EXPECT_EQ(log.posts, (std::vector<AdsPost>{{c.outcome, {}, "mediation"}})) << c.what;
    }
}

TEST_F(AdsControllerTest, AGoneControllerPostsNothingForAVideoItStarted) {
    Post(AdsController::PLAY_ADS_NOTIFICATION);
    engine::DestroyImmediate(controller->gameObject());
    Wait(3.f);
    EXPECT_TRUE(log.posts.empty());
    // The kit did finish the video and report it, so the empty log above is due to the missing
    // controller and not to a video that stopped.
    EXPECT_EQ(kit->calls.Last("Report")->args, std::vector<std::string>{"incentivized_result_complete"});
}

}  // namespace
}  // namespace hexfeast::testing
