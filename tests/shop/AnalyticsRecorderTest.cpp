// The analytics recorder: which replies and game notifications become which events, with which
// values, on which of the two services, and that the events land as JSON lines in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "frame/NotificationCenter.h"
#include "net/BaseRequest.h"
#include "net/EnvelopeDecoder.h"
#include "profile/ProfileManager.h"
#include "shop/AnalyticsRecorder.h"

#include "tests/EngineFixture.h"
#include "tests/TestDataFolder.h"

namespace hexfeast {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Feeds the recorder through the notification centre or its own methods, then reads back the calls
// that the two local analytics services noted. Replies pass through the real EnvelopeDecoder, so
// the envelopes in the tests must be complete enough for the reply records to read.
class AnalyticsRecorderTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Done before the recorder is fetched, so that observers it registers are not cleared
        // along with those of an earlier test.
        NotificationCenter::defaultCenter().Clear();
        folder = testing::UseTestDataFolder("analytics");
        recorder = AnalyticsRecorder::Instance();
        // The session counters are static and would carry over from the previous test; expected
        // values such as gachaInOneSession=1 need them to start at zero.
        AnalyticsRecorder::gamesStartedInSession = 0;
        AnalyticsRecorder::gachaDrawsInSession = 0;
        AnalyticsRecorder::videoAdsStartedInSession = 0;
    }
    void TearDown() override {
        testing::DropTestDataFolder(folder);
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
    }
    // Posts the reply of an action as the transport does, from its envelope.
    void Reply(const std::string& action, const json& envelope) {
        DecodedEnvelope decoded = EnvelopeDecoder::DecodeJson(action, envelope.dump());
        // A failed status must still decode to a reply, or the recorder would never hear of
        // refused actions. The assertion leaves only this helper, so the calling test goes on
        // after a failure here.
        ASSERT_TRUE(decoded.reply) << decoded.detail;
        // Held as a shared pointer to the base class, so the table's "data" entry has that type
        // whatever the action's reply class is.
        std::shared_ptr<BaseResponse> reply = std::move(decoded.reply);
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, action + BaseRequest::NOTIFICATION_SUFFIX.data(),
            engine::Table::Make({{"data", engine::Value::Of(reply)}}));
    }
    static json Ok(json data) { return {{"status", 0}, {"data", std::move(data)}}; }
    // Has no data part, as opposed to Ok: a recorder reading the reply of a refused action must
    // not count on one.
    static json Failed() { return {{"status", 27005}, {"exception", "refused"}}; }
    // What the engine's service was given, as "event key=value ...".
    static std::vector<std::string> EngineEvents() {
        std::vector<std::string> out;
        for (const auto& c : engine::Services::LocalAnalytics().calls.all()) {
            // Only custom events are listed; calls such as SetUserId and Transaction are left out
            // and have to be looked up by name.
            if (c.name != "CustomEvent") continue;
            std::string line;
            for (const auto& a : c.args) line += (line.empty() ? "" : " ") + a;
            out.push_back(line);
        }
        return out;
    }
    // Keeps the name of the call in front, which tells LogEvent from LogTimedEvent and
    // EndTimedEvent. StartSession is skipped because it belongs to the recorder's creation and not
    // to what a test does.
    static std::vector<std::string> SecondEvents() {
        std::vector<std::string> out;
        for (const auto& c : engine::Services::LocalEventAnalytics().calls.all()) {
            if (c.name == "StartSession") continue;
            std::string line = c.name;
            for (const auto& a : c.args) line += " " + a;
            out.push_back(line);
        }
        return out;
    }
    // Empties the noted calls but not the session counters, so a second game started after it is
    // still number 2.
    void Clear() {
        engine::Services::LocalAnalytics().calls.Clear();
        engine::Services::LocalEventAnalytics().calls.Clear();
    }

    fs::path folder;
    AnalyticsRecorder* recorder = nullptr;
};

TEST_F(AnalyticsRecorderTest, OneRecorderIsAlwaysThereAndStartsTheSecondServicesSession) {
    EXPECT_EQ(AnalyticsRecorder::Instance(), recorder);
    // Counted after Instance has been called twice, in SetUp and just above, so the second call
    // opened no further session.
    EXPECT_EQ(engine::Services::LocalEventAnalytics().calls.Count("StartSession"), 1u);
    EXPECT_EQ(engine::Services::LocalEventAnalytics().calls.all()[0].args.back(), "true")
        << "errors are sent";
}

// The cost 4294967396 is 2 to the power 32 plus 100, so its low 32 bits are 100. The engine's
// service is expected to show cost=100 and the second service the full number.
TEST_F(AnalyticsRecorderTest, DrawsAreRecordedOnlyWithExactlyOneDrawnResource) {
    const json one = {
        {"gacha_combo",
         {{"combo_id", "c1"}, {"draw", 1}, {"cost", {{"res_type", 2}, {"res_qty", 4294967396}}}}},
        {"gacha_result", {{{"res_type", 4}, {"res_id", "d3"}, {"res_qty", 1}}}}};
    json two = one;
    // Differs from the good reply only in a second drawn resource, so that alone is why it isn't
    // recorded.
    two["gacha_result"].push_back({{"res_type", 4}, {"res_id", "d4"}, {"res_qty", 1}});
    Reply("actGachaDraw", Ok(two));
    Reply("actGachaDraw", Failed());
    EXPECT_TRUE(EngineEvents().empty());
    // Neither the double draw nor the refused one raised the counter, so the first draw that is
    // recorded below carries number 1.
    EXPECT_EQ(AnalyticsRecorder::gachaDrawsInSession, 0);
    Reply("actGachaDraw", Ok(one));
    // The engine's service takes the cost's low 32 bits; the second the whole amount.
    json coin = one;
    // Resource type 1 is reported as coin, where type 2 above is reported as gem.
    coin["gacha_combo"]["cost"] = {{"res_type", 1}, {"res_qty", 50}};
    Reply("actGachaDraw", Ok(coin));
    EXPECT_EQ(EngineEvents(),
              (std::vector<std::string>{
                  "GachaDraw currency=gem cost=100 gachaId=c1 drawResourceId=d3 gachaInOneSession=1",
                  "GachaDraw currency=coin cost=50 gachaId=c1 drawResourceId=d3 gachaInOneSession=2"}));
    EXPECT_EQ(SecondEvents()[0],
              "LogEvent GachaDraw currency=gem cost=4294967396 gachaId=c1 drawResourceId=d3 "
              "gachaInOneSession=1");
}

TEST_F(AnalyticsRecorderTest, AGameFromStartToResult) {
    // No mascot skills, so the start gives just the event and the timer, with no GameStartMascot.
    Reply("actGameStart",
          Ok({{"game_start_result", {{"event_bonus", json::array()}, {"mascot_skill", json::array()}}}}));
    EXPECT_EQ(SecondEvents(), (std::vector<std::string>{"LogEvent GameStart jewelGamePlayedInOneSession=1",
                                                        "LogTimedEvent GameStartTimer"}));
    Clear();
    Reply("actGameStart",
          Ok({{"game_start_result",
               {{"event_bonus", json::array()},
                {"mascot_skill",
                 {{{"mascot_id", "m1"}, {"skill_type", 0}, {"level", 2}, {"amplitude", 4}},
                  {{"mascot_id", "m2"}, {"skill_type", 3}, {"level", 1}, {"amplitude", 25}}}}}}}));
    // One mascot event for each skill entry, in the order of the reply, with the id and level
    // only; skill type and amplitude are not passed on.
    EXPECT_EQ(EngineEvents(), (std::vector<std::string>{"GameStart jewelGamePlayedInOneSession=2",
                                                        "GameStartMascot mascotId=m1 mascotLevel=2",
                                                        "GameStartMascot mascotId=m2 mascotLevel=1"}));
    Clear();
    // The end of play is announced by the game itself, before the server's result. It stops the
    // timer begun by the start reply and then logs the figures of the notification.
    NotificationCenter::defaultCenter().PostNotification(nullptr, AnalyticsRecorder::GAME_FINISH_NOTIFICATION,
                                                         engine::Table::Make({{"score", int32_t{1200}},
                                                                              {"coin", int32_t{30}},
                                                                              {"exp", int32_t{15}},
                                                                              {"maxCombo", int32_t{7}}}));
    EXPECT_EQ(SecondEvents(),
              (std::vector<std::string>{"EndTimedEvent GameStartTimer",
                                        "LogEvent EndGame score=1200 coin=30 exp=15 maxCombo=7"}));
    Clear();
    // The gold, 6442450944, is one and a half times 2 to the power 32 and must come out whole,
    // unlike the cost of a draw. The two highscore flags differ, so the test notices if the wrong
    // one is reported as weeklyHighScore.
    Reply("actGameFinish", Ok({{"game_result",
                                {{"result_id", "r1"},
                                 {"exp", 320},
                                 {"old_level", 4},
                                 {"old_exp", 0},
                                 {"old_exp_total", 0},
                                 {"new_level", 5},
                                 {"new_exp", 0},
                                 {"new_exp_total", 0},
                                 {"gold", 6442450944},
                                 {"gold_bonus_amplitude", 0},
                                 {"score", 1200},
                                 {"score_bonus_amplitude", 0},
                                 {"new_level_bonus_amplitude", 0},
                                 {"max_combo", 7},
                                 {"level_up", true},
                                 {"highscore", false},
                                 {"weekly_highscore", true},
                                 {"score_bonus", json::array()},
                                 {"gold_bonus", json::array()},
                                 {"level_up_reward", json::array()},
                                 {"event_reward", json::array()}}}}));
    // The level event comes before the result and carries new_level, 5, not old_level.
    EXPECT_EQ(EngineEvents(), (std::vector<std::string>{
                                  "newPlayerLevel level=5",
                                  "GameResult coin=6442450944 score=1200 exp=320 weeklyHighScore=true"}));
    EXPECT_EQ(SecondEvents(), (std::vector<std::string>{"LogEvent newPlayerLevel level=5"}))
        << "the result goes to one";
}

TEST_F(AnalyticsRecorderTest, RegistrationSetsTheUserAndAFailedVerificationKeepsAnEmptyOrder) {
    // A refused login must leave no trace; the event list below starts with playerRegister.
    Reply("actPlayerLogin", Failed());
    // The player id is 2 to the power 33 plus 1. Narrowed to 32 bits it would become 1, so the
    // texts checked at the end prove that it stays 64 bits wide on both services.
    Reply("actPlayerRegister",
          Ok({{"refresh_id", "r"},
              {"player",
               {{"status", 1},
                {"level", 1},
                {"exp", 0},
                {"gold", 0},
                {"gem", 0},
                {"exp_total", 100},
                {"player_id", 8589934593},
                {"heart_profile", {{"heart", 5}, {"unlimited", false}, {"recover_time", 600}}}}}}));
    // A refusal has no order id to report. The event is still recorded, with nothing after the
    // equals sign, and doesn't stop the following success from being recorded.
    Reply("actPaymentVerify", Failed());
    Reply("actPaymentVerify", Ok({{"iap_result", {{"order_id", "GPA.1"}, {"resource", json::array()}}}}));
    EXPECT_EQ(EngineEvents(), (std::vector<std::string>{"playerRegister", "IapVerifyFailed orderId=",
                                                        "IapVerifySuccess orderId=GPA.1"}));
    EXPECT_EQ(engine::Services::LocalAnalytics().calls.Last("SetUserId")->args[0], "8589934593");
    EXPECT_EQ(engine::Services::LocalEventAnalytics().calls.Last("SetUserId")->args[0], "8589934593");
}

TEST_F(AnalyticsRecorderTest, ScreensCallsCountVideosAndLandInTheDataFolder) {
    recorder->OnPlayAd(2);
    recorder->OnPlayAd(3);
    // This step is 2 to the power 40, which would become 0 if cut to 32 bits; it is checked both
    // in the event text and in the file.
    recorder->setTutorStep(int64_t{1} << 40);
    recorder->purchaseHeart("heart_5");
    recorder->stickerBannerPressed("line");
    EXPECT_EQ(EngineEvents(),
              (std::vector<std::string>{"startVideoAds bonusTime=2 playVideoAdInOneSession=1",
                                        "startVideoAds bonusTime=3 playVideoAdInOneSession=2",
                                        "tutorStep step=1099511627776", "purchaseHeart productId=heart_5",
                                        "stickerBannerPressed type=line"}));
    std::vector<json> lines;
    // Read while the recorder and the service are still alive, so each event has to reach the file
    // when it is recorded and not at shutdown.
    std::ifstream in(folder / "analytics" / "engine.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    // Stops the test before the lines are indexed if any are missing.
    ASSERT_EQ(lines.size(), 5u);
    // Compared as JSON numbers: a parameter written as the text "3" would not be equal.
    EXPECT_EQ(lines[1]["params"], (json{{"bonusTime", 3}, {"playVideoAdInOneSession", 2}}));
    EXPECT_EQ(lines[2]["params"]["step"], int64_t{1} << 40);
    EXPECT_EQ(lines[4]["params"]["type"], "line") << "a text stays a text";
}

// The receipt is nested JSON: the purchase data is a text inside the payload, and the payload is
// itself a text inside the receipt. The recorder has to parse two layers to reach the data and its
// signature.
TEST_F(AnalyticsRecorderTest, APaidPurchaseRecordsTheStoresTransactionAndTheSecondServicesSuccess) {
    engine::StoreProduct purchase;
    purchase.definition = {"hexfeast.gem.60", "hexfeast.gem.60", engine::ProductType::Consumable};
    purchase.localizedPriceString = "US$0.99";
    purchase.isoCurrencyCode = "USD";
    // No receipt: not a purchase, nothing recorded.
    recorder->OnProcessPurchase(purchase);
    // Looks at every call and not only at custom events, so a Transaction for the purchase without
    // a receipt would fail here too.
    EXPECT_TRUE(engine::Services::LocalAnalytics().calls.all().empty());
    const std::string data = R"({"orderId":"GPA.1","productId":"hexfeast.gem.60"})";
    purchase.receipt = json{{"Store", "GooglePlay"},
                            {"TransactionID", "GPA.1"},
                            {"Payload", json{{"json", data}, {"signature", "c2ln"}}.dump()}}
                           .dump();
    recorder->OnProcessPurchase(purchase);
    EXPECT_EQ(engine::Services::LocalAnalytics().calls.Last("Transaction")->args,
              (std::vector<std::string>{"hexfeast.gem.60", "US$0.99", "USD"}));
    EXPECT_TRUE(EngineEvents().empty()) << "the success event goes to the second service only";
    EXPECT_EQ(SecondEvents(),
              std::vector<std::string>{"LogEvent android_purchaseSuccess productId=hexfeast.gem.60"});
    std::ifstream in(folder / "analytics" / "engine.jsonl");
    std::string line;
    std::getline(in, line);
    // The size is that of the innermost purchase data, not of the payload or the whole receipt,
    // both of which are longer.
    EXPECT_EQ(json::parse(line)["receiptBytes"], data.size()) << "the purchase data, taken from the payload";
    EXPECT_EQ(json::parse(line)["signed"], true);
}

TEST_F(AnalyticsRecorderTest, TutorialStepsTheProfileStoresReachTheRecorderWhileItLives) {
    auto* profile = engine::SceneObject::New("Profile")->AddComponent<ProfileManager>();
    profile->setTutorialStep(1, true);
    profile->setTutorialStep(2, true);
    // Takes effect at once, so step 3 is set with no recorder present. The fixture's recorder
    // pointer must not be used from here on.
    engine::DestroyImmediate(recorder->gameObject());
    profile->setTutorialStep(3, true);
    // Still readable, since the noted calls belong to the service and not to the recorder.
    EXPECT_EQ(EngineEvents(), (std::vector<std::string>{"tutorStep step=1", "tutorStep step=2"}));
    EXPECT_EQ(profile->getTutorialStep(), 3) << "stored with no recorder to tell";
}

}  // namespace
}  // namespace hexfeast
