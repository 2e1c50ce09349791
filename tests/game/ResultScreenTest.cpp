// The result screen's count-up: the order and timing of its steps, the bests, the top bar's coins,
// skipping with the back key, and what a failed or missing result leaves.
#include "engine/ui/UIProgressBar.h"
#include "frame/Utilities.h"
#include "tests/game/ResultFixture.h"

namespace hexfeast::testing {
namespace {

// Keeps the digits and drops all else: "1,200" gives 1200, "+300" gives 300 and an empty label 0.
// Use it on a label with a single number, since "(10%)+5" would give 105.
int Number(const engine::Ref<engine::UILabel>& label) {
    std::string digits;
    for (char c : label->text())
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? 0 : std::stoi(digits);
}

TEST_F(ResultScreenTest, TheCountUpRunsStepByStepWithTheBestsAndTheTopBar) {
    // The first number is the lifetime best, the second the weekly one. The score of 1500 beats
    // the weekly 1000 on screen and stays under the lifetime 9000.
    profile->setGameProfileEntity(GameProfileEntity{9000, 1000}, false);
    // The level bonus of 300 is part of the 1500, so the plain step counts to 1500 - 300 = 1200
    // and the bonus step adds the rest.
    ShowResult(GameResult(
        {{"score", 1500},
         {"score_bonus", {{{"bonus_type", 1}, {"effect_type", 0}, {"amplitude", 10}, {"bonus", 300}}}}}));
    // No frame has run yet, so the screen has set its start values while the notification was
    // being posted.
    EXPECT_EQ(Shown(), "0 | 1,000 9,000 | (10%)+0 (0%)+0 | 0 | 0") << "the level percentage shows at once";
    EXPECT_EQ(topBar->Coin(), 1000) << "the game's coins come off the bar, to be counted back";

    // Each step takes about a second and the waits end in the middle of one, at 0.5, 1.5, 2.5 and
    // 3.5 s. The checks in between are therefore bounds and not exact values.
    Wait(0.5f);  // plain score: 0 -> 1200, the weekly best following
    EXPECT_GT(Number(screen->m_scoreLabel), 0);
    EXPECT_LT(Number(screen->m_scoreLabel), 1200);
    EXPECT_GT(Number(screen->m_weeklyScoreLabel), 1000);
    Wait(1.f);  // level bonus: +0 -> +300, the score 1200 -> 1500
    EXPECT_GT(Number(screen->m_scoreLabel), 1200);
    EXPECT_GT(Number(screen->m_lvBonusScoreLabel), 0);
    EXPECT_EQ(topBar->Coin(), 1000);
    Wait(1.f);  // coins, here and on the bar
    EXPECT_GT(Number(screen->m_coinLabel), 0);
    EXPECT_GT(topBar->Coin(), 1000);
    // The first 38 characters end after the mascot bonus and leave out the coins, which are still
    // counting.
    EXPECT_EQ(Shown().substr(0, 38), "1,500 | 1,500 9,000 | (10%)+300 (0%)+0");
    Wait(1.f);  // experience
    EXPECT_EQ(topBar->Coin(), 1150);
    EXPECT_GT(Number(screen->m_expLabel), 0);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
    Wait(1.f);
    EXPECT_EQ(Shown(), "1,500 | 1,500 9,000 | (10%)+300 (0%)+0 | 150 | 40")
        << "no coin bonus: its label stays empty";
    EXPECT_NE(PopupManager::Instance()->GetToppestPopup<CoinBonusPopup>(), nullptr) << "then the offers";
    // The screen shows a weekly 1,500, yet the profile keeps 1000: storing follows the reply's
    // highscore flags, which are false here, and not the shown numbers.
    EXPECT_FALSE(profile->getGameProfileEntity()->weeklyHighscore != 1000)
        << "no best beaten: nothing stored";
}

TEST_F(ResultScreenTest, AScoreMadeOnlyOfBonusesSkipsThePlainStep) {
    // The bonuses of 200 and 300 make up the whole 500, so nothing is left for the plain step.
    // Type 0 is the mascot bonus and type 1 the level bonus; the level bonus counts first although
    // it is second in the list.
    ShowResult(GameResult({{"score", 500},
                           {"score_bonus",
                            {{{"bonus_type", 0}, {"effect_type", 0}, {"amplitude", 5}, {"bonus", 200}},
                             {{"bonus_type", 1}, {"effect_type", 0}, {"amplitude", 10}, {"bonus", 300}}}}}));
    Wait(0.5f);
    EXPECT_GT(Number(screen->m_lvBonusScoreLabel), 0) << "the level bonus counts first";
    EXPECT_LT(Number(screen->m_scoreLabel), 300);
    // At 1.5 s the level bonus is complete and the mascot bonus is running, so the score lies
    // between 300 and 500.
    Wait(1.f);
    EXPECT_EQ(screen->m_lvBonusScoreLabel->text(), "+300");
    EXPECT_GT(Number(screen->m_mascotBonusScoreLabel), 0);
    EXPECT_GT(Number(screen->m_scoreLabel), 300);
    Wait(3.f);
    EXPECT_EQ(Shown(), "500 | 500 500 | (10%)+300 (5%)+200 | 150 | 40");
}

TEST_F(ResultScreenTest, TheBackKeySkipsTheCountUpThenPressesCloseOnce) {
    // The top bar was created bare, so the test gives it the experience bar and level label before
    // the result is shown.
    topBar->expBar = engine::SceneObject::New("Exp", uiRoot)->AddComponent<engine::UIProgressBar>();
    topBar->levelLabel = PopupTemplates::AddLabel(uiRoot, "Level", "3", 30, 80, 40, 1, {});
    ShowResult(GameResult({{"level_up", true},
                           {"new_level", 4},
                           {"new_exp", 125},
                           {"new_exp_total", 500},
                           {"level_up_reward", {{{"res_type", 2}, {"res_qty", 3}}}}}));
    Wait(0.5f);
    // The back key in mid-count puts every counter at its final value at once, with no frame
    // needed in between.
    PressBack();
    EXPECT_EQ(Shown(), "1,500 | 1,500 1,500 | (0%)+0 (0%)+0 | 150 | 40");
    EXPECT_EQ(topBar->levelLabel->text(), "4");
    // 125 of 500 experience fills a quarter of the bar.
    EXPECT_FLOAT_EQ(topBar->expBar->value(), 0.25f);
    EXPECT_EQ(topBar->Coin(), 1150);
    LevelUpPopup* levelUp = PopupManager::Instance()->GetToppestPopup<LevelUpPopup>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->gemLabel->text(), "+ 3");
    PressBack();  // answers the level-up popup, which leads to the offers
    Wait(0.5f);
    // The offers follow one behind the other; the player closes them all.
    for (int i = 0; i < 5 && M().GetToppestPopup(); ++i) {
        M().GetToppestPopup()->DestroyDialogWithoutTween();
        Step();
    }
    ASSERT_EQ(M().GetToppestPopup(), nullptr);

    int closes = 0;
    // A handler of the test's own is added to the close button, so what gets counted is the press
    // the back key causes.
    engine::UIEventDelegate::Add(
        screen->m_closeButton->onClick,
        engine::UIEventDelegate(engine::Callback<>::Function(screen, [&] { ++closes; })));
    // The first press closes the panel, and the second must find the back key without effect.
    PressBack();
    PressBack();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->m_resultPanel->gameObject()->activeSelf());
}

TEST_F(ResultScreenTest, ATapDuringTheCountUpSkipsItAndOneAfterItDoesNothing) {
    ShowResult(GameResult({{"score", 1500}}));
    Wait(0.5f);
    ASSERT_TRUE(screen->m_touchBlocker->activeInHierarchy()) << "the blocker takes the taps";
    Utilities::sendOnClickToTarget(screen->m_touchBlocker.get());
    EXPECT_EQ(Shown(), "1,500 | 1,500 1,500 | (0%)+0 (0%)+0 | 150 | 40");
    // The text is taken again after half a second, so the second tap is measured against a screen
    // at rest.
    Wait(0.5f);
    const std::string shown = Shown();
    Utilities::sendOnClickToTarget(screen->m_touchBlocker.get());
    EXPECT_EQ(Shown(), shown);
}

TEST_F(ResultScreenTest, BeatenBestsAreStoredAndAFailedOrMissingResultShowsNothing) {
    ShowResult(GameResult({{"score", 7777}, {"highscore", true}, {"weekly_highscore", true}}));
    ASSERT_TRUE(profile->getGameProfileEntity());
    // Checked without any wait: the bests are stored as soon as the result is shown, so leaving
    // during the count-up does not lose them.
    EXPECT_EQ(profile->getGameProfileEntity()->lifeTimeHighscore, 7777);
    EXPECT_EQ(profile->getGameProfileEntity()->weeklyHighscore, 7777);
    EXPECT_EQ(SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamGameResult), nullptr) << "shown once";
    EXPECT_TRUE(session->needAchievementRefreshGame);

    AdsLog log;
    for (const char* name :
         {ScoreController::NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN, AdsController::CHECK_ADS_NOTIFICATION})
        log.Watch(name);
    // The shown screen is replaced by one that has had no result yet. The old one is destroyed
    // before the post, so only the new one can answer, and the fixture's pointer moves along.
    ScoreController* fresh = ScoreController::Create(uiRoot);
    engine::DestroyImmediate(screen->gameObject());
    screen = fresh;
    NotificationCenter::defaultCenter().PostNotification(
        nullptr, NetworkController::NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER);
    EXPECT_TRUE(log.posts.empty()) << "no stored result: nothing at all";
    // With no result the screen keeps waiting, and the back key stays locked until one arrives.
    EXPECT_TRUE(fresh->m_backKeyLocked);

    auto failed =
        DecodeReply<actGameFinishResponse>("actGameFinish", R"({"status": 22007, "exception": "no"})");
    // A failed reply takes another path than a missing one: it is kept as the result, removed from
    // the switcher, unlocks the back key and posts the fade-in, while the result panel stays
    // hidden.
    SceneSwitcher::Instance().SetParam(SceneSwitcher::ParamGameResult, failed);
    NotificationCenter::defaultCenter().PostNotification(
        nullptr, NetworkController::NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER);
    // The log also watches the advert check, so this exact list shows that a failed result does
    // not post it.
    EXPECT_EQ(log.Names(), std::vector<std::string>{"notification_enggame_to_main_fade_in"});
    EXPECT_EQ(fresh->m_result, failed);
    EXPECT_FALSE(fresh->m_backKeyLocked);
    EXPECT_FALSE(fresh->m_resultPanel->gameObject()->activeSelf());
    EXPECT_EQ(SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamGameResult), nullptr);
}

}  // namespace
}  // namespace hexfeast::testing
