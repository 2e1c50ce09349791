// The offers after the count-up: the coin bonus popup, the video offer with the multiplier kept in
// the profile (2, 3, 4, 5, then 2), the event reward notice; a watched video sends the post-finish
// request once and its reply raises the coins here and on the top bar.
#include "engine/services/Services.h"
#include "engine/storage/Config.h"
#include "engine/ui/UILocalize.h"
#include "frame/SoundController.h"
#include "net/NetworkManager.h"
#include "net/actGamePostFinish.h"
#include "tests/game/ResultFixture.h"
#include "tests/net/FakeHttpClient.h"

namespace hexfeast::testing {
namespace {

// Adds a fake HTTP client, whose list of sent requests the tests count, and a log of the
// tutorial's resume notification to the result screen.
class ResultOffersTest : public ResultScreenTest {
  protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        engine::Config& config = engine::Config::Instance();
        config.Set("server.baseUrl", "http://127.0.0.1:1");
        config.Set("cipher.key", "hexfeastDevKey16");
        config.Set("cipher.iv", "hexfeastDevIv016");
        // The manager is given the address of a member of this fixture. GoogleTest makes a new
        // fixture for each test, so the client has to be set again every time.
        NetworkManager::Instance()->SetHttpClient(&http);
        log.Watch(ScoreController::NOTIFICATION_TUTORIAL_RESUME);
    }
    void TearDown() override {
        engine::Config::Instance().Clear();
        ResultScreenTest::TearDown();
    }
    // Shows a result and lets its count-up end; the coin bonus popup is then on top.
    void CountUp(const nlohmann::json& change = nlohmann::json::object()) {
        ShowResult(GameResult(change));
        // 4.5 s covers the whole count-up with its steps for plain score, bonus, coins and
        // experience, after which the popups start.
        Wait(4.5f);
    }
    // Closes the topmost popup as its button does, and lets the next one open.
    void CloseTop() {
        ASSERT_NE(M().GetToppestPopup(), nullptr);
        // The way to close depends on the type: the coin bonus has one button, a yes/no popup is
        // answered with no, which for the video offer means declining it, and the rest are
        // destroyed directly.
        if (auto* coins = dynamic_cast<CoinBonusPopup*>(M().GetToppestPopup()))
            coins->OnClickButton();
        else if (auto* yesNo = dynamic_cast<YesNoPopup*>(M().GetToppestPopup()))
            yesNo->OnClickButtonNo();
        else
            M().GetToppestPopup()->Destroy();
        // Half a second gives the old popup time to go and the next in line time to open, which
        // the callers look for right after.
        Wait(0.5f);
    }
    MovieBonusPopup* Offer() {
        CloseTop();  // the coin bonus popup comes first
        return M().GetToppestPopup<MovieBonusPopup>();
    }
    // The advert events sent to the engine's analytics service, in order.
    static std::vector<std::string> AdEvents() {
        // The empty check comes before args[0] is read. The filter keeps custom events with
        // "Video" in their name, such as "failToPlayVideoAds", so other analytics calls do not
        // disturb the expected order.
        std::vector<std::string> out;
        for (const engine::ServiceCall& c : engine::Services::LocalAnalytics().calls.all())
            if (c.name == "CustomEvent" && !c.args.empty() && c.args[0].find("Video") != std::string::npos)
                out.push_back(c.args[0]);
        return out;
    }
    int PostFinishRequests() const {
        // Requests are matched by the end of their address, so others sent in the meantime do not
        // count. Each match adds true as 1.
        int n = 0;
        for (const auto& r : http.sent) n += r->url().ends_with("/game/actGamePostFinish");
        return n;
    }

    FakeHttpClient http;
    AdsLog log;
};

TEST_F(ResultOffersTest, TheMultiplierGrowsWithWatchedVideosAndFallsBackToTwo) {
    // Stored values 2 to 5 are offered as they are; 0, for nothing stored, and 6, one past the
    // top, are offered as 2. A watched video stores the offered value plus one.
    struct Case {
        int64_t storedBefore;
        int32_t offered;
        int64_t storedAfterWatching;
    };
    // The case {5, 5, 6} offers x5 and stores 6, and {6, 2, 3} takes up that 6, offers x2 and
    // stores 3, which closes the cycle.
    for (const Case& c : {Case{0, 2, 3}, Case{3, 3, 4}, Case{5, 5, 6}, Case{6, 2, 3}}) {
        profile->setMovieBonusTimes(c.storedBefore, false);
        CountUp();
        MovieBonusPopup* offer = Offer();
        ASSERT_NE(offer, nullptr) << c.storedBefore;
        EXPECT_EQ(offer->multiplierLabel->text(), "x" + std::to_string(c.offered));
        EXPECT_EQ(offer->amountLabel->text(), "150");
        // The reset to 2 is written when the offer opens, not when it is declined, so leaving the
        // offer in any way loses the streak.
        EXPECT_EQ(profile->getMovieBonusTimes(), 2) << "back to 2 until a video is watched";
        offer->OnClickButtonYes();
        EXPECT_TRUE(kit->IsShowing());
        Wait(2.5f);
        EXPECT_EQ(profile->getMovieBonusTimes(), c.storedAfterWatching);
        EXPECT_EQ(M().GetToppestPopup<MovieBonusPopup>(), nullptr) << "the watched offer is closed";
        EXPECT_NE(M().GetToppestPopup<MascotLoadingPopup>(), nullptr) << "waiting for the post-finish reply";
        EXPECT_EQ(screen->m_movieBonusMultiplier, c.offered);
        // The popup waiting for the reply is still open and would cover the next case's popups, so
        // everything is cleared and one frame run.
        M().DestroyAllPopup();
        Step();
    }
    EXPECT_EQ(PostFinishRequests(), 4);
}

TEST_F(ResultOffersTest, DecliningOrAFailedVideoSendsNothingAndAFailureCanBeRetried) {
    profile->setMovieBonusTimes(4, false);
    CountUp();
    MovieBonusPopup* offer = Offer();
    ASSERT_NE(offer, nullptr);
    // The queued outcome applies to the next play only: the first video is closed early, the
    // second runs to its end.
    kit->QueuePlay(engine::LocalRewardedVideo::Play::Close);
    offer->OnClickButtonYes();
    Wait(1.5f);
    EXPECT_EQ(M().GetToppestPopup(), offer) << "still offered after the video was closed";
    EXPECT_FALSE(offer->isClosing()) << "and answerable again";
    EXPECT_EQ(PostFinishRequests(), 0);
    // The profile already holds 2 while the open offer still carries its own 4. That is why the
    // retry below stores 5 and not 3.
    EXPECT_EQ(profile->getMovieBonusTimes(), 2);
    offer->OnClickButtonYes();
    Wait(2.5f);
    EXPECT_EQ(PostFinishRequests(), 1);
    EXPECT_EQ(profile->getMovieBonusTimes(), 5) << "the same multiplier, 4, was watched";
    M().DestroyAllPopup();
    Step();

    // This round starts from the stored 5. Declining leaves the 2 written at opening and the
    // request count at 1.
    CountUp();
    offer = Offer();
    ASSERT_NE(offer, nullptr);
    offer->OnClickButtonNo();
    Wait(0.5f);
    EXPECT_EQ(profile->getMovieBonusTimes(), 2);
    EXPECT_EQ(PostFinishRequests(), 1);
    // The first offer gives a prompt, a start that fails and a start that finishes; the second
    // gives a prompt and a rejection. The retry adds no second prompt, because the same offer
    // stays open.
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"VideoAdIsPrompt", "startVideoAds", "failToPlayVideoAds",
                                                    "startVideoAds", "finishVideoAds", "VideoAdIsPrompt",
                                                    "rejectVideoAds"}));
}

TEST_F(ResultOffersTest, WithoutAVideoOnlyTheLevelUpCoinsAndEventNoticeAreShown) {
    kit->SetAvailable(false);
    profile->setMovieBonusTimes(4, false);
    // A level-up that gave coins but no gems, and no coin bonus entry: 0 gems, no bonus coins.
    CountUp({{"event_reward", {{{"eventId", "race"}, {"res_type", 1000}, {"res_qty", 1}}}},
             {"level_up", true},
             {"level_up_reward", {{{"res_type", 1}, {"res_qty", 100}}}}});
    LevelUpPopup* levelUp = M().GetToppestPopup<LevelUpPopup>();
    ASSERT_NE(levelUp, nullptr);
    // The 100 of resource type 1 are coins and must not show up in the gem label, which counts
    // type 2.
    EXPECT_EQ(levelUp->gemLabel->text(), "+ 0");
    CloseTop();
    EXPECT_FALSE(screen->m_touchBlocker->activeSelf());
    CoinBonusPopup* coins = M().GetToppestPopup<CoinBonusPopup>();
    ASSERT_NE(coins, nullptr);
    // No coin bonus entry gives a bonus of 0, and the base is the default result's 150 gold.
    EXPECT_EQ((std::pair{coins->targetBonusCoin, coins->baseCoin}), (std::pair<int64_t, int64_t>{0, 150}));
    CloseTop();
    ConfirmPopup* notice = M().GetToppestPopup<ConfirmPopup>();
    ASSERT_NE(notice, nullptr);
    // The text's key is compared and not the text, so the check does not depend on a language.
    auto* localize = notice->gameObject()->Find("Board/Content")->GetComponent<engine::UILocalize>();
    ASSERT_NE(localize, nullptr);
    EXPECT_EQ(localize->key, "receive_custom_event_reward");
    CloseTop();
    EXPECT_EQ(M().GetToppestPopup(), nullptr);
    // The reset to 2 belongs to opening an offer; with no video there was none, so the player's 4
    // is kept.
    EXPECT_EQ(profile->getMovieBonusTimes(), 4);
}

TEST_F(ResultOffersTest, ThePostFinishReplyRaisesTheCoinsHereAndOnTheTopBar) {
    CountUp({{"gold", 300}});
    EXPECT_EQ(screen->Coin(), 300);
    EXPECT_EQ(topBar->Coin(), 1150);
    // Plays the part of the network: it decodes the envelope and posts the reply under the
    // request's notification name, in a table with the key "data".
    auto post = [](const std::string& envelope) {
        std::shared_ptr<BaseResponse> reply =
            EnvelopeDecoder::DecodeJson("actGamePostFinish", envelope).reply;
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, actGamePostFinishRequest::getNotificationName(),
            engine::Table::Make({{"data", engine::Value::Of(reply)}}));
    };
    post(R"({"status": 22009, "exception": "raised already"})");
    ConfirmPopup* error = M().GetToppestPopup<ConfirmPopup>();
    ASSERT_NE(error, nullptr);
    // An error reply opens a confirm popup whose text key is the status number itself, and the
    // coins stay at 300.
    EXPECT_EQ(error->m_content->GetComponent<engine::UILocalize>()->key, "22009");
    EXPECT_EQ(screen->Coin(), 300);

    // The new gold of 900 is a total and not an increase: 300 from the game plus a bonus of 600.
    // The bar rises by the difference, from 1150 to 1750. Four keys are taken out below, since
    // this reply has to decode without them.
    nlohmann::json raised = GameResult({{"gold", 900}, {"gold_bonus_amplitude", 40}});
    for (const char* key : {"new_level_bonus_amplitude", "max_combo", "level_up_reward", "event_reward"})
        raised.erase(key);
    raised["gold_bonus"] = {{{"bonus_type", 2}, {"effect_type", 1}, {"amplitude", 40}, {"bonus", 600}}};
    post(Envelope(raised));
    // After 0.5 s both counters are on their way, so only a rise is checked; after 1.1 s they must
    // have arrived at the exact values.
    Wait(0.5f);
    EXPECT_GT(screen->Coin(), 300);
    EXPECT_GT(topBar->Coin(), 1150);
    Wait(0.6f);
    EXPECT_EQ(screen->Coin(), 900);
    EXPECT_EQ(topBar->Coin(), 1750);
    EXPECT_EQ(screen->m_coinBonusLabel->text(), "(40%)");
}

TEST_F(ResultOffersTest, TheTutorialResultOffersNothingAndResumesTheTutorial) {
    // The flag is set before the result is shown, and the end of the count-up then resumes the
    // tutorial where it would open the offers.
    screen->m_isTutorial = true;
    CountUp();
    EXPECT_EQ(M().GetToppestPopup(), nullptr);
    EXPECT_EQ(log.Names(), std::vector<std::string>{"notification_tutorial_resume"});
    EXPECT_FALSE(screen->m_touchBlocker->activeSelf());
}

}  // namespace
}  // namespace hexfeast::testing
