/*
 * Drives chains of jewels from first touch to score and checks what each one leaves behind. One
 * group feeds pointer events through the input queue, a step per event, to cover hit-testing and
 * the rules for joining and stepping back. The other works on a one-colour board and calls the
 * controller or the Chain helper, so that combo, experience, specials and changes of game state
 * can be checked without colour getting in the way. Time advances only through steps, 60 to the
 * second, so step counts stand for exact moments in a countdown.
 */
#include <gtest/gtest.h>

#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

// Column 0 holds four 3s from the bottom up, which the straight drags use. The bottom row reads 3,
// W, 5, so a chain can change colour across the W, and the 5 at (1,1) is the wrong colour for a
// chain of 3s.
const std::vector<std::string> kBoard = {
    "8888888",  // row 5
    "8888888",  // row 4
    "3888888",  // row 3
    "3888888",  // row 2
    "3588888",  // row 1
    "3W58888",  // row 0
};
// A marker compared with ==. It must not be passed to ScreenOf or J, since there is no such cell.
const Cell kOff{-1, -1};

struct TouchCase {
    const char* name;
    std::vector<Cell> path;  // kOff: a point beside the board
    int exploded;            // jewels of the chain that went off; 0 when it was dropped
};

void PrintTo(const TouchCase& c, std::ostream* os) {
    *os << c.name;
}
class TouchScript : public BoardTest, public ::testing::WithParamInterface<TouchCase> {};

// Replays the path as a finger would: a press at the first point, a move to each later one, then a
// lift. Each event gets its own step, so the board handles the points one at a time.
TEST_P(TouchScript, DragBackTrackAndLift) {
    LoadGame();
    Paint(kBoard);
    const auto& c = GetParam();
    for (size_t i = 0; i < c.path.size(); ++i) {
        const engine::Vec2 at = c.path[i] == kOff ? engine::Vec2{40.f, 60.f} : ScreenOf(c.path[i]);
        if (i == 0)
            engine::Input::QueuePointerDown(at);
        else
            engine::Input::QueuePointerMove(at);
        Step();
    }
    // The lift is reported at {0, 0} whatever the path was, so the expected counts rest on the
    // press and the moves alone.
    engine::Input::QueuePointerUp({0, 0});
    Step(3);
    // The first chain of a round scores its plain chain score.
    EXPECT_EQ(controller->getScore(), controller->GetChainScore(c.exploded));
    EXPECT_TRUE(controller->swipes().empty());
    EXPECT_EQ(controller->currentSwipe(), nullptr);
    // Jewels of a dropped chain must be back to normal, including any that were touched but
    // refused. After a chain that went off the cells are changing, so they are not checked.
    if (c.exploded == 0)
        for (const Cell& cell : c.path)
            if (cell != kOff) {
                EXPECT_EQ(J(cell)->getState(), JewelState::Normal);
            }
}

// Three jewels are the least that go off. Stepping back undoes one jewel when the finger returns
// to the one before the last: (0,3) then (0,2) leaves three. Jumping from (0,2) to (0,0) skips the
// one before the last, so nothing is removed. In the refused cases the chain stays at two and is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Chains, TouchScript,
    ::testing::Values(TouchCase{"ThreeLikeJewels", {{0, 0}, {0, 1}, {0, 2}}, 3},
                      TouchCase{"TwoAreDropped", {{0, 0}, {0, 1}}, 0},
                      TouchCase{"StepBackRemovesTheLast", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 2}}, 3},
                      TouchCase{"BackOntoTheFirstDoesNothing", {{0, 0}, {0, 1}, {0, 2}, {0, 0}}, 3},
                      TouchCase{
                          "RestingFingerRepeatsAreIgnored", {{0, 0}, {0, 1}, {0, 1}, {0, 2}, {0, 2}}, 3},
                      TouchCase{"OtherColourIgnored", {{0, 0}, {0, 1}, {1, 1}}, 0},
                      TouchCase{"NotAdjacentIgnored", {{0, 0}, {0, 1}, {0, 3}}, 0},
                      TouchCase{"ColourChangesAcrossASpecial", {{0, 0}, {1, 0}, {2, 0}}, 3},
                      TouchCase{"PressBesideTheBoardThenSlideOn", {kOff, {0, 0}, {0, 1}, {0, 2}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Four chains that each start next to the previous chain's last cell during its countdown.
class ComboChainTest : public BoardTest {
  protected:
    // With a single colour, any path of neighbouring cells is a legal chain, so the tests can pick
    // cells purely by where the previous chain ended.
    void SetUp() override {
        BoardTest::SetUp();
        LoadGame();
        Paint(kOneColourBoard);
    }
    // Leaves the combo at 3 with the combo jewel on (1,3). A fourth chain has to start beside that
    // cell, before its countdown ends, to raise the combo to 4.
    void FirstThreeLinked() {
        Chain({{0, 0}, {0, 1}, {0, 2}});
        Chain({{0, 3}, {0, 4}, {0, 5}});  // (0,3) touches (0,2)
        Chain({{1, 5}, {1, 4}, {1, 3}});  // (1,5) touches (0,5)
    }
};

TEST_F(ComboChainTest, ComboAndExperienceOverLinkedChains) {
    Chain({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(controller->getCombo(), 1);
    EXPECT_EQ(controller->getExp(), 0);
    EXPECT_EQ(controller->getScore(), 720);
    EXPECT_EQ(J(0, 2)->getState(), JewelState::Combo);
    Chain({{0, 3}, {0, 4}, {0, 5}});
    EXPECT_EQ(controller->getCombo(), 2);
    EXPECT_EQ(controller->getExp(), 20);
    EXPECT_EQ(controller->getScore(), 720 + 1224);      // multiplier 1.7
    EXPECT_NE(J(0, 2)->getState(), JewelState::Combo);  // the previous combo jewel ended
    // Elsewhere: combo 1, 5 experience, and the combo jewel ends and refills at once.
    controller->OnJewelIsFirstTouch(J(6, 0));
    controller->OnJewelIsDragTouch(J(6, 1));
    controller->OnJewelIsDragTouch(J(6, 2));
    controller->OnPlayerSwipeEnd();
    EXPECT_EQ(J(0, 5)->getState(), JewelState::Regenerating);
    // The new chain is scored during these steps. The combo falls back to 1 while the maximum
    // stays at 2, and the experience goes from 20 to 25.
    Step(2);
    EXPECT_EQ(controller->getCombo(), 1);
    EXPECT_EQ(controller->getMaxCombo(), 2);
    EXPECT_EQ(controller->getExp(), 25);
}

TEST_F(ComboChainTest, TheChainHintOnTheComboJewelPopsUpAndGoesBySelf) {
    Chain({{0, 0}, {0, 1}, {0, 2}});
    engine::SceneObject* hint = J(0, 2)->gameObject()->Find("ChainText");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());
    controller->OnJewelIsFirstTouch(J(0, 3));  // beside the combo jewel
    EXPECT_TRUE(hint->activeSelf());
    Step(6);
    EXPECT_GT(hint->transform().localScale().x, 1.f) << "it pops up";
    controller->OnJewelIsDragTouch(J(0, 4));
    controller->OnJewelIsDragTouch(J(0, 5));
    controller->OnPlayerSwipeEnd();
    // 6 + 50 steps make 0.93 s since the hint showed, and the next 40 bring it to 1.6 s. The chain
    // was lifted long before, so it is the hint's own time that removes it and not the end of the
    // touch.
    Step(50);
    EXPECT_TRUE(hint->activeSelf()) << "still there 0.9 s after it showed";
    Step(40);
    EXPECT_FALSE(hint->activeSelf()) << "gone 1.5 s after it showed";
}

TEST_F(ComboChainTest, AChainBesideAnEndedComboJewelEarnsTheBonusButStartsAtOne) {
    Chain({{0, 0}, {0, 1}, {0, 2}});
    Step(200);  // 3.3 s: the 2.9 s countdown is over and the cell has refilled
    ASSERT_EQ(J(0, 2)->getState(), JewelState::Normal);
    // The refilled cell no longer stores a combo, so the next chain has nothing to count on from.
    EXPECT_EQ(J(0, 2)->getStoredCombo(), 0);
    Chain({{0, 3}, {0, 4}, {0, 5}});
    // 20 is what a linked chain earns, against 5 for one started elsewhere. The neighbour bonus
    // and the combo count are therefore decided separately.
    EXPECT_EQ(controller->getExp(), 20);
    EXPECT_EQ(controller->getCombo(), 1);
}

TEST_F(ComboChainTest, FourthLinkedChainLeavesABombThatTheCellTakesWhenItsComboEnds) {
    FirstThreeLinked();
    Chain({{2, 3}, {2, 2}, {2, 1}});  // (2,3) touches (1,3)
    EXPECT_EQ(controller->getCombo(), 4);
    // The first chain earns nothing and each of the three linked ones earns 20.
    EXPECT_EQ(controller->getExp(), 60);
    JewelObject* last = J(2, 1);
    // The bomb waits beside the combo state instead of replacing it: the cell must first finish
    // its countdown, and its refill then takes the pending type.
    ASSERT_TRUE(last->hasPendingSpecial());
    EXPECT_EQ(last->pendingSpecialType(), JewelType::Bomb);
    EXPECT_EQ(last->getState(), JewelState::Combo);
    // 2.6 s are 156 steps, which leaves 24 for the refill.
    Step(180);  // combo time 0.9 + 1 + 0.7 = 2.6 s, then the refill
    EXPECT_EQ(last->getJewelType(), JewelType::Bomb);
    EXPECT_EQ(last->getState(), JewelState::Normal);
    EXPECT_FALSE(last->hasPendingSpecial());
}

TEST_F(ComboChainTest, OnOneJewelTheLaterGrantWins) {
    FirstThreeLinked();
    // A fourth chain of six: its last cell earns a bomb (combo 4) and then a wild (6th jewel).
    Chain({{2, 3}, {2, 2}, {2, 1}, {2, 0}, {3, 0}, {3, 1}});
    EXPECT_EQ(controller->getCombo(), 4);
    // A jewel holds one pending special, so the wild replaces the bomb that was granted just
    // before it.
    EXPECT_EQ(J(3, 1)->pendingSpecialType(), JewelType::Wild);
}

TEST_F(ComboChainTest, TenJewelsEarnAWildOnTheSixthAndATimeOnTheTenth) {
    Chain({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {1, 4}, {1, 3}, {1, 2}});
    EXPECT_EQ(J(0, 5)->pendingSpecialType(), JewelType::Wild);
    EXPECT_EQ(J(1, 2)->pendingSpecialType(), JewelType::Time);
    EXPECT_EQ(controller->getScore(), 2579);
    // Half a second, much shorter than a combo countdown. The sixth jewel is not the chain's last,
    // so it takes its wild without waiting for one.
    Step(30);
    EXPECT_EQ(J(0, 5)->getJewelType(), JewelType::Wild);
    // The fifth jewel, next to the wild, shows that the grant hit the right position.
    EXPECT_FALSE(J(0, 4)->isSpecial());
}

// Six jewels would earn a wild on the last one during play, so the missing special comes from the
// game state and not from the chain's length.
TEST_F(ComboChainTest, SpecialsAreNotGrantedOutsidePlay) {
    controller->setGameState(GameState::Tutorial);
    // The tutorial's first step takes a chain from (1,2).
    Chain({{1, 2}, {1, 3}, {1, 4}, {1, 5}, {0, 5}, {0, 4}});
    EXPECT_FALSE(J(0, 4)->hasPendingSpecial());
    EXPECT_NE(J(0, 4)->getState(), JewelState::Combo);  // no combo jewel is left
    // Scored with the 1.5 multiplier and no fever energy.
    EXPECT_EQ(controller->getScore(), controller->ApplyFeverMultiplier(1244));
    EXPECT_EQ(controller->getFeverEnergy(), 0);
}

TEST_F(ComboChainTest, AChainUnderTheFingerWhenAPauseStartsIsDropped) {
    controller->OnJewelIsFirstTouch(J(0, 0));
    controller->OnJewelIsDragTouch(J(0, 1));
    controller->OnJewelIsDragTouch(J(0, 2));
    // Three jewels are enough to go off, so the cancel has to drop the chain and not finish it as
    // a lift would. The later steps make sure that no delayed score arrives.
    controller->setGameState(GameState::Paused);
    controller->CancelCurrentSwipe();
    for (int y = 0; y < 3; ++y) EXPECT_EQ(J(0, y)->getState(), JewelState::Normal);
    EXPECT_TRUE(controller->swipes().empty());
    EXPECT_EQ(controller->currentSwipe(), nullptr);
    Step(5);
    EXPECT_EQ(controller->getScore(), 0);
}

TEST_F(ComboChainTest, TimeUpFreezesTheChainUnderTheFingerAndBonusTimeScoresIt) {
    controller->OnJewelIsFirstTouch(J(0, 0));
    controller->OnJewelIsDragTouch(J(0, 1));
    Step(60 * 61);  // the round's 60 s run out
    ASSERT_EQ(controller->getGameState(), GameState::TimeUp);
    // Once the time is up neither a drag nor a lift changes the chain: it stays at two jewels and
    // is not dropped, although a lift during play would drop a pair.
    controller->OnJewelIsDragTouch(J(0, 2));
    controller->OnPlayerSwipeEnd();
    ASSERT_EQ(controller->swipes().size(), 1u);
    EXPECT_EQ(controller->swipes()[0]->GetCount(), 2);
    // The state is set before the call, so the chain is scored under the bonus-time rules.
    controller->setGameState(GameState::BonusTime);
    controller->ExplodeSwipes(GameState::BonusTime);
    Step(2);
    // Two jewels at combo 0: 600 x 0.3, then x 1.5.
    EXPECT_EQ(controller->getScore(), 270);
    EXPECT_EQ(controller->getCoin(), 72);
    EXPECT_TRUE(controller->swipes().empty());
}

TEST_F(ComboChainTest, ASuspendedChainKeepsItsCompletionsAndIsScoredInBonusTime) {
    controller->OnJewelIsFirstTouch(J(0, 0));
    controller->OnJewelIsDragTouch(J(0, 1));
    controller->OnJewelIsDragTouch(J(0, 2));
    controller->OnPlayerSwipeEnd();
    // The time runs out before the disappearances end; one of them is still pending afterwards.
    controller->setGameState(GameState::TimeUp);
    auto swipe = controller->swipes().at(0);
    swipe->setState(SwipeState::Suspended);
    J(0, 2)->resetDisappear();
    Step(3);
    // Completions are still counted while the chain is suspended; only the scoring waits.
    EXPECT_EQ(swipe->getFinishedCount(), 2);
    EXPECT_EQ(controller->getScore(), 0);
    controller->setGameState(GameState::BonusTime);
    controller->ExplodeSwipes(GameState::BonusTime);
    // Only the unfinished jewel bursts again.
    EXPECT_NE(J(0, 0)->getState(), JewelState::Disappearing);
    EXPECT_NE(J(0, 1)->getState(), JewelState::Disappearing);
    EXPECT_EQ(J(0, 2)->getState(), JewelState::Disappearing);
    Step(2);
    EXPECT_EQ(controller->getScore(), 1080);  // 720 at combo 1, x 1.5 after the time is up
}

TEST_F(ComboChainTest, ASuspendedChainThatHasFinishedIsScoredAtOnceInBonusTime) {
    controller->OnJewelIsFirstTouch(J(0, 0));
    controller->OnJewelIsDragTouch(J(0, 1));
    controller->OnJewelIsDragTouch(J(0, 2));
    controller->OnPlayerSwipeEnd();
    controller->setGameState(GameState::TimeUp);
    controller->swipes().at(0)->setState(SwipeState::Suspended);
    // All three jewels finish here while the chain is suspended, so its count is complete but
    // nothing has been scored.
    Step(3);
    EXPECT_EQ(controller->getScore(), 0);
    controller->setGameState(GameState::BonusTime);
    controller->ExplodeSwipes(GameState::BonusTime);
    // With no jewel left to burst, the score arrives inside the ExplodeSwipes call itself, which
    // is why no step comes before this check.
    EXPECT_EQ(controller->getScore(), 1080);
    EXPECT_TRUE(controller->swipes().empty());
}

TEST_F(ComboChainTest, DraggingOverAPendingHelpCancelsItAndTheJewelJoinsNext) {
    PostLog log;
    log.Watch(JewelController::CANCEL_MASCOT_HELP_NOTIFICATION);
    // The help is set to act on the jewel after 1.3 s, so it is still pending when the finger
    // arrives.
    J(0, 2)->setMascotHelp(1.3f);
    controller->OnJewelIsFirstTouch(J(0, 0));
    controller->OnJewelIsDragTouch(J(0, 1));
    controller->OnJewelIsDragTouch(J(0, 2));
    // The first pass over the jewel is spent on cancelling the help: the jewel stays normal and
    // the chain stays at two. The second touch adds it as the third.
    EXPECT_EQ(log.count[JewelController::CANCEL_MASCOT_HELP_NOTIFICATION], 1);
    EXPECT_EQ(J(0, 2)->getState(), JewelState::Normal);
    EXPECT_EQ(controller->currentSwipe()->GetCount(), 2);
    controller->OnJewelIsDragTouch(J(0, 2));
    EXPECT_EQ(controller->currentSwipe()->GetCount(), 3);
    // 120 steps are 2 s, past the 1.3 s, so a timer that had survived the cancel would have acted
    // by now.
    Step(120);  // the help's 1.3 s pass without a recolour
    EXPECT_EQ(J(0, 2)->getState(), JewelState::Selected);
}

}  // namespace
}  // namespace hexfeast::testing
