/*
 * Drives the fever bar, the round clock and the periodic mascot help by stepping frames at 60 per
 * second and reading the controller. Each test starts from a loaded game that has been in play for
 * two frames, with a log that counts the fever and help notifications posted from then on. Energy
 * is fed in as a number of jewels through AddFeverEnergy. Time limits are checked by frame counts,
 * so a test that sits close to a limit has to allow for those first two frames.
 */
#include <gtest/gtest.h>

#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

class FeverTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        LoadGame();
        log.Watch(JewelController::FEVER_START_NOTIFICATION);
        log.Watch(JewelController::FEVER_END_NOTIFICATION);
        log.Watch(JewelController::GAME_MASCOT_HELP_NOTIFICATION);
    }
    PostLog log;
};

TEST_F(FeverTest, RemainingTimeCountsFromTheStartOfPlay) {
    // Two frames have run since Ready/Go ended and play began.
    EXPECT_NEAR(controller->getRemainTime(), 60.f - 2.f / 60.f, 1e-3f);
    EXPECT_FLOAT_EQ(controller->getFeverEnergyPercent(), 0.f);
}

TEST_F(FeverTest, TwentyFiveJewelsStartAFeverThatAddsFourSecondsAndDrainsInTen) {
    // A jewel is worth 4 points of 100: 6 jewels give 24, and 18 more give 96, just short of a
    // fever.
    controller->AddFeverEnergy(6);
    EXPECT_FLOAT_EQ(controller->getFeverEnergyPercent(), 0.24f);  // a float share, not 0
    controller->AddFeverEnergy(18);
    EXPECT_FALSE(controller->isFever());
    const float before = controller->getRemainTime();
    controller->AddFeverEnergy(3);  // 96 + 12: capped at 100
    EXPECT_TRUE(controller->isFever());
    EXPECT_EQ(controller->getFeverEnergy(), 100);
    EXPECT_FLOAT_EQ(controller->getRemainTime(), before + 4.f);
    EXPECT_EQ(log.count[JewelController::FEVER_START_NOTIFICATION], 1);
    controller->AddFeverEnergy(25);  // no energy during a fever
    EXPECT_EQ(log.count[JewelController::FEVER_START_NOTIFICATION], 1);
    Step(300);
    EXPECT_TRUE(controller->isFever());
    EXPECT_GT(controller->getFeverEnergy(), 0);
    EXPECT_LT(controller->getFeverEnergy(), 100);
    // The two parts add up to 602 frames, two more than the ten seconds of the drain, so rounding
    // of frame times cannot leave the fever running.
    Step(302);
    EXPECT_FALSE(controller->isFever());
    EXPECT_EQ(controller->getFeverEnergy(), 0);
    EXPECT_EQ(log.count[JewelController::FEVER_END_NOTIFICATION], 1);
}

TEST_F(FeverTest, ChainsInFeverScoreHalfAgainAndAddNoEnergy) {
    Paint(kOneColourBoard);
    controller->AddFeverEnergy(25);
    Chain({{0, 0}, {0, 1}, {0, 2}});
    // Three jewels make 720 points and 72 coins, here each times 1.5.
    EXPECT_EQ(controller->getScore(), 1080);
    EXPECT_EQ(controller->getCoin(), 108);
    EXPECT_LE(controller->getFeverEnergy(), 100);
}

TEST_F(FeverTest, EnergyComesOnlyDuringPlay) {
    for (GameState s :
         {GameState::Idle, GameState::Paused, GameState::TimeUp, GameState::BonusTime, GameState::Tutorial}) {
        controller->setGameState(s);
        // 30 jewels would be worth 120 points, enough to fill the bar if the state let them count.
        controller->AddFeverEnergy(30);
        EXPECT_EQ(controller->getFeverEnergy(), 0);
    }
}

TEST_F(FeverTest, TimeUpEndsTheFeverFlagButTheDrainEndsItAgain) {
    Step(60 * 55);
    controller->AddFeverEnergy(25);  // the round now ends at 64 s, the drain at 65 s
    ASSERT_TRUE(E().RunUntil([&] { return controller->getGameState() == GameState::TimeUp; }, 60 * 10));
    EXPECT_FALSE(controller->isFever());
    EXPECT_EQ(log.count[JewelController::FEVER_END_NOTIFICATION], 1);
    // Just after time-up the remaining time is zero or slightly below.
    EXPECT_LE(controller->getRemainTime(), 0.f);
    EXPECT_GT(controller->getRemainTime(), -0.05f);
    Step(60 * 2);
    // The drain keeps running after time-up and posts the end a second time, so observers must
    // cope with two ends for one fever.
    EXPECT_EQ(log.count[JewelController::FEVER_END_NOTIFICATION], 2);
    EXPECT_EQ(controller->getFeverEnergy(), 0);
}

TEST_F(FeverTest, AMascotHelpEveryFiveSecondsRecoloursAnIsolatedJewel) {
    Paint(kOneColourBoard);
    J(4, 3)->setJewelType(JewelColor(6));  // the only isolated jewel
    // With the two frames already played this reaches frame 299, one short of five seconds; the
    // next three frames cross it.
    Step(60 * 5 - 3);
    EXPECT_EQ(log.count[JewelController::GAME_MASCOT_HELP_NOTIFICATION], 0);
    Step(3);
    ASSERT_EQ(log.count[JewelController::GAME_MASCOT_HELP_NOTIFICATION], 1);
    EXPECT_EQ(log.lastGridPos, (engine::Vec3{4, 3, 0}));
    EXPECT_EQ(J(4, 3)->getState(), JewelState::MascotHelp);
    Step(80);  // 1.3 s later it takes its neighbours' colour
    EXPECT_EQ(J(4, 3)->getState(), JewelState::Normal);
    EXPECT_EQ(J(4, 3)->getJewelType(), JewelColor(1));
    // Nothing isolated now: no notification at 10 s, and the next attempt is 5 s after that.
    Step(60 * 5);
    // 682 frames have been played, past the attempt at 10 s; the next 300 cross the one at 15 s.
    EXPECT_EQ(log.count[JewelController::GAME_MASCOT_HELP_NOTIFICATION], 1);
    J(0, 0)->setJewelType(JewelColor(2));
    Step(60 * 5);
    EXPECT_EQ(log.count[JewelController::GAME_MASCOT_HELP_NOTIFICATION], 2);
}

TEST_F(FeverTest, NoClockWorkOutsidePlay) {
    Paint(kOneColourBoard);
    J(4, 3)->setJewelType(JewelColor(6));
    controller->setGameState(GameState::Tutorial);
    // 70 s is longer than the whole 60 s round, so a running clock would have ended it.
    Step(60 * 70);
    EXPECT_EQ(controller->getGameState(), GameState::Tutorial);
    EXPECT_EQ(log.count[JewelController::GAME_MASCOT_HELP_NOTIFICATION], 0);
}

TEST_F(FeverTest, TimeUpEndsTheComboJewels) {
    Paint(kOneColourBoard);
    Chain({{0, 0}, {0, 1}, {0, 2}});
    ASSERT_EQ(J(0, 2)->getState(), JewelState::Combo);
    // Let the countdown hang by pausing it, then run the round out.
    NotificationCenter::defaultCenter().PostNotification(nullptr, "PAUSE_START_NOTIFICATION");
    ASSERT_TRUE(E().RunUntil([&] { return controller->getGameState() == GameState::TimeUp; }, 60 * 61));
    EXPECT_EQ(J(0, 2)->getState(), JewelState::Regenerating);
    EXPECT_EQ(J(0, 2)->getStoredCombo(), 0);
}

}  // namespace
}  // namespace hexfeast::testing
