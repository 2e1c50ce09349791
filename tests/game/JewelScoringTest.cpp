/*
 * Checks what a chain, a bomb, a time jewel and the round's setup are worth in points, coins and
 * seconds. Scores pass through single-precision factors and are cut to whole numbers along the
 * way, so the expected values are exact and the order of the steps matters. Tests that play load a
 * game, arrange the jewels and then draw chains or clear jewels directly, comparing the
 * controller's totals, its notifications or the labels on the jewels. The combo-time and
 * build-flag tests need no board.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/UILabel.h"
#include "game/JewelSwipe.h"
#include "game/SceneSwitcher.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

// chain is the score before the combo factor, and the next three are the totals at combos 1, 2 and
// 4. Coins have one column because the combo does not change them.
struct ScoreRow {
    int jewels;
    int64_t chain, combo1, combo2, combo4, coins;
};

void PrintTo(const ScoreRow& c, std::ostream* os) {
    *os << c.jewels << "Jewels";
}
class ScoreTable : public BoardTest, public ::testing::WithParamInterface<ScoreRow> {};

// Cells in an order where each touches the next: up column 0, down column 1, up column 2, ...
std::vector<Cell> Snake(size_t from, int count) {
    std::vector<Cell> cells;
    for (size_t i = from; i < from + static_cast<size_t>(count); ++i) {
        // i / 6 is the column, and odd columns run downwards: i = 5 is (0,5), 6 is (1,5) and 7 is
        // (1,4). The board has 42 cells, so from + count must not exceed 42.
        const int x = static_cast<int>(i / 6), row = static_cast<int>(i % 6);
        cells.push_back({x, x % 2 == 0 ? row : 5 - row});
    }
    return cells;
}

// Each combo is reached by play on a fresh board of one colour: combo - 1 linked chains of three,
// then the chain of the row's length, started next to the last one's end.
TEST_P(ScoreTable, ChainScoreComboMultipleAndCoins) {
    const auto& r = GetParam();
    LoadGame();
    EXPECT_EQ(controller->GetChainScore(r.jewels), r.chain);
    const std::pair<int, int64_t> columns[] = {{1, r.combo1}, {2, r.combo2}, {4, r.combo4}};
    for (const auto& [combo, expected] : columns) {
        LoadGame();
        Paint(kOneColourBoard);
        size_t at = 0;
        // Each lead-in chain uses three cells of the snake; for combo 4 the measured chain starts
        // at index 9 and with ten jewels ends at 18.
        for (int i = 1; i < combo; ++i, at += 3) Draw(Snake(at, 3));
        const int64_t score = controller->getScore(), coins = controller->getCoin();
        Draw(Snake(at, r.jewels));
        // The factor depends on the combo, so a countdown that ran out between chains stops the
        // test here instead of showing up as a wrong score.
        ASSERT_EQ(controller->getCombo(), combo);
        EXPECT_EQ(controller->getScore() - score, expected) << "at combo " << combo;
        EXPECT_EQ(controller->getCoin() - coins, r.coins) << "at combo " << combo;
    }
}

// The base is 500 for one jewel, times 1.2 for each further one, cut to a whole number before the
// combo factor 0.7 x combo + 0.3 is applied and the result cut again. Five jewels give 1036.8, so
// 1036, and at combo 2 1036 x 1.7 = 1761.2, so 1761; without the first cut it would be 1762. Coins
// are 24 a jewel.
INSTANTIATE_TEST_SUITE_P(Default, ScoreTable,
                         ::testing::Values(ScoreRow{3, 720, 720, 1224, 2232, 72},
                                           ScoreRow{4, 864, 864, 1468, 2678, 96},
                                           ScoreRow{5, 1036, 1036, 1761, 3211, 120},
                                           ScoreRow{6, 1244, 1244, 2114, 3856, 144},
                                           ScoreRow{10, 2579, 2579, 4384, 7994, 240}),
                         [](const auto& info) { return std::to_string(info.param.jewels) + "Jewels"; });

TEST_F(BoardTest, ScoreEdgeCases) {
    LoadGame();
    // No jewels is a case of its own; carrying the 1.2 rule back from 500 would give 416.
    EXPECT_EQ(controller->GetChainScore(0), 0);
    EXPECT_EQ(controller->GetChainScore(1), 500);
    EXPECT_EQ(controller->GetChainScore(2), 600);
    // Single precision: 0.7 x 3 + 0.3 is 2.3999999, so three jewels at combo 3 make 1727, not 1728.
    EXPECT_EQ(JewelController::ComboMultiplier(3), 2.3999999f);
    EXPECT_EQ(static_cast<int64_t>(JewelController::ComboMultiplier(3) * 720.f), 1727);
    EXPECT_EQ(JewelController::ComboMultiplier(0), 0.3f);
    EXPECT_EQ(JewelController::ComboMultiplier(4), 3.1f);
    EXPECT_EQ(controller->ApplyFeverMultiplier(720), 1080);
    EXPECT_EQ(controller->ApplyFeverMultiplier(72), 108);
    // A bomb with nothing to blast still scores its fixed part at combo 0: 0.3 x 2000.
    EXPECT_EQ(static_cast<int64_t>(JewelController::ComboMultiplier(0) *
                                   static_cast<float>(controller->GetChainScore(0) + 2000)),
              600);
}

TEST(FloatContraction, TheGameIsBuiltWithoutFusedMultiplyAdd) {
    // A fused multiply-add would change the documented single-precision results, so the whole
    // build keeps contraction off; this reads the compile commands of the board's own sources.
    std::ifstream in(std::string(HEXFEAST_BINARY_DIR) + "/compile_commands.json");
    ASSERT_TRUE(in) << "no compile_commands.json in the build folder";
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const size_t at = all.find("JewelControllerScoring.cpp");
    ASSERT_NE(at, std::string::npos);
    // Takes the text between the nearest braces around the file name. This works because an entry
    // is a flat object; a brace inside the command would cut it short.
    const size_t begin = all.rfind('{', at);
    const size_t end = all.find('}', at);
    const std::string entry = all.substr(begin, end - begin);
    EXPECT_NE(entry.find("-ffp-contract=off"), std::string::npos) << entry;
}

// The rows follow 1 s, plus 0.3 s for each ordinary jewel, 1 s for each special and 0.1 s for each
// step that startCombo is below 10. count includes the specials: 6 jewels with 1 special from
// combo 0 give 1 + 5 x 0.3 + 1 + 1 = 4.5.
struct ComboTimeCase {
    int startCombo, count, specials;
    float seconds;
};

void PrintTo(const ComboTimeCase& c, std::ostream* os) {
    *os << "start" << c.startCombo << "_count" << c.count << "_specials" << c.specials;
}
class ComboTime : public ::testing::TestWithParam<ComboTimeCase> {};
TEST_P(ComboTime, Formula) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(JewelSwipe(c.startCombo).GetComboTime(c.count, c.specials), c.seconds);
}
INSTANTIATE_TEST_SUITE_P(Cases, ComboTime,
                         ::testing::Values(ComboTimeCase{0, 3, 0, 2.9f},    // the first chain
                                           ComboTimeCase{12, 10, 0, 4.f},   // no low-combo bonus
                                           ComboTimeCase{9, 3, 0, 2.0f},    // bonus 0.1
                                           ComboTimeCase{10, 3, 0, 1.9f},   // bonus gone at 10
                                           ComboTimeCase{5, 3, 0, 2.4f},    // graded bonus 0.5
                                           ComboTimeCase{0, 6, 1, 4.5f},    // a special adds 1 s
                                           ComboTimeCase{3, 10, 3, 6.8f}),  // 3 + 2.1 + 1 + 0.7
                         ::testing::PrintToStringParamName());

// A bomb blast on a board of one colour, with and without fever.
class BombTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        LoadGame();
        Paint(kOneColourBoard);
        log.Watch(JewelController::GAME_SCORE_UPDATE_NOTIFICATION);
        log.Watch(JewelController::GAME_COMBO_UPDATE_NOTIFICATION);
    }
    // Counts the bomb itself and jewels a test has selected along with the blasted ones, so
    // callers add them to the expected number.
    int CountNotNormal() const {
        int n = 0;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 6; ++y) n += J(x, y)->getState() != JewelState::Normal;
        return n;
    }
    PostLog log;
};

TEST_F(BombTest, BlastTakesTheRingAroundTheBomb) {
    J(3, 2)->setJewelType(JewelType::Bomb);
    J(3, 3)->setJewelState(JewelState::Selected);  // not idle: left alone
    J(3, 2)->setDisappear(0.f, false, 0.f);
    Step();
    EXPECT_EQ(CountNotNormal(), 1 + 1 + 5);  // bomb, the selected one, five blasted
    // 5 jewels: (1036 + 2000) x 0.3 at combo 0, 120 coins, fever energy 20.
    EXPECT_EQ(controller->getScore(), static_cast<int64_t>(0.3f * 3036.f));
    // Coins and energy count the five blasted jewels and leave out the bomb and the selected one:
    // 5 x 24 and 5 x 4.
    EXPECT_EQ(controller->getCoin(), 120);
    EXPECT_EQ(controller->getFeverEnergy(), 20);
    EXPECT_EQ(log.count[JewelController::GAME_SCORE_UPDATE_NOTIFICATION], 1);
    // A bomb scores without touching the combo, so no combo update is posted.
    EXPECT_EQ(log.count[JewelController::GAME_COMBO_UPDATE_NOTIFICATION], 0);
}

TEST_F(BombTest, InFeverTheBlastReachesTwoRingsAndIsMultiplied) {
    controller->AddFeverEnergy(25);
    ASSERT_TRUE(controller->isFever());
    J(3, 2)->setJewelType(JewelType::Bomb);
    J(3, 2)->setDisappear(0.f, false, 0.f);
    Step();
    // Rings of 6 and 12 cells, all of them on the board from (3,2).
    EXPECT_EQ(CountNotNormal(), 1 + 18);
    // The combo factor is applied and cut to a whole number first and the fever factor second; the
    // other order can give a different total.
    const int64_t base =
        static_cast<int64_t>(0.3f * static_cast<float>(controller->GetChainScore(18) + 2000));
    EXPECT_EQ(controller->getScore(), controller->ApplyFeverMultiplier(base));
    EXPECT_EQ(controller->getCoin(), controller->ApplyFeverMultiplier(24 * 18));
}

TEST_F(BombTest, ABombInTheBlastGoesOffInTurnAndABombAfterTimeUpStillScores) {
    J(0, 0)->setJewelType(JewelType::Bomb);
    J(0, 1)->setJewelType(JewelType::Bomb);
    controller->setGameState(GameState::TimeUp);
    J(0, 0)->setDisappear(0.f, false, 0.f);
    // The second bomb goes off after the first, so a few frames are run before both scores are
    // counted.
    Step(3);
    EXPECT_EQ(log.count[JewelController::GAME_SCORE_UPDATE_NOTIFICATION], 2);
    // Each blast takes two idle jewels: (0, 0) takes (1, 0) and the bomb (0, 1); (0, 1) then takes
    // (0, 2) and (1, 1). Each scores (600 + 2000) x 0.3 at combo 0, and 2 x 24 coins.
    EXPECT_EQ(controller->getScore(), 780 + 780);
    EXPECT_EQ(controller->getCoin(), 48 + 48);
    EXPECT_EQ(controller->getFeverEnergy(), 0);  // no energy outside play
}

// The combo prompt of a jewel whose combo display starts: each neighbour N lights up when one of
// N's own neighbours (the sender among them) has N's colour or is special, whatever N's state.
TEST_F(BoardTest, ComboPromptLightsTheNeighboursThatAChainCouldContinueFrom) {
    LoadGame();
    // Three colours so that no two neighbours match, then the cases around the sender (3, 2).
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) {
            J(x, y)->setJewelType(JewelColor((y + 2 * (x % 2)) % 3));
            J(x, y)->setJewelState(JewelState::Normal);
        }
    JewelObject* sender = J(3, 2);
    J(3, 4)->setJewelType(J(3, 3)->getJewelType());  // (3, 3) matches a neighbour of its own
    J(5, 1)->setJewelType(JewelType::Bomb);          // (4, 2) is next to a special
    sender->setJewelType(JewelColor(5));
    J(2, 2)->setJewelType(JewelColor(5));            // (2, 2) matches the sender only
    J(3, 0)->setJewelType(J(3, 1)->getJewelType());  // (3, 1) matches, and is not idle
    J(3, 1)->setJewelState(JewelState::Selected);
    // (4, 3) and (2, 3) match nothing.
    auto lit = [&] {
        // Walks each jewel's children with a stack, so the prompt is found at whatever depth it
        // sits. Columns are visited first and rows within them, which fixes the order of the
        // resulting string.
        std::string out;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 6; ++y) {
                std::vector<engine::SceneObject*> todo{J(x, y)->gameObject()};
                while (!todo.empty()) {
                    engine::SceneObject* o = todo.back();
                    todo.pop_back();
                    if (o->name() == "ComboPrompt" && o->activeSelf())
                        out += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
                    for (engine::SceneObject* c : o->children()) todo.push_back(c);
                }
            }
        return out;
    };
    ASSERT_EQ(lit(), "");
    auto& center = NotificationCenter::defaultCenter();
    center.PostNotification(sender, JewelObject::TURNON_NEARBY_PROMPT_NOTIFICATION);
    EXPECT_EQ(lit(), " (2,2) (3,1) (3,3) (4,2)");
    center.PostNotification(sender, JewelObject::TURNOFF_NEARBY_PROMPT_NOTIFICATION);
    EXPECT_EQ(lit(), "");
}

TEST_F(BoardTest, TimeJewelAddsOneSecondAndTwoInFever) {
    LoadGame();
    J(0, 0)->setJewelType(JewelType::Time);
    J(1, 0)->setJewelType(JewelType::Time);
    const float before = controller->getRemainTime();
    J(0, 0)->setDisappear(0.f, false, 0.f);
    Step();
    // The frame that clears the jewel also takes 1/60 s off the clock, so each expected gain is
    // reduced by it.
    const float dt = 1.f / 60.f;
    EXPECT_NEAR(controller->getRemainTime(), before + 1.f - dt, 1e-3f);
    controller->AddFeverEnergy(25);  // +4 s
    const float inFever = controller->getRemainTime();
    J(1, 0)->setDisappear(0.f, false, 0.f);
    Step();
    EXPECT_NEAR(controller->getRemainTime(), inFever + 2.f - dt, 1e-3f);
    // Outside play it adds nothing.
    controller->setGameState(GameState::BonusTime);
    J(2, 0)->setJewelType(JewelType::Time);
    const float bonus = controller->getRemainTime();
    J(2, 0)->setDisappear(0.f, false, 0.f);
    Step();
    EXPECT_NEAR(controller->getRemainTime(), bonus - dt, 1e-3f);
}

struct SetupCase {
    const char* name;
    std::vector<std::pair<int64_t, int64_t>> skills;   // (skill type, amplitude)
    std::vector<std::pair<int64_t, int64_t>> bonuses;  // (effect type, amplitude)
    float gameTime;
    int64_t baseScore, baseCoin;
    float expMultiplier;
};

void PrintTo(const SetupCase& c, std::ostream* os) {
    *os << c.name;
}
class SetupRecord : public BoardTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupRecord, SkillsAndEventBonusesShapeTheRound) {
    const auto& c = GetParam();
    auto skills = std::make_shared<std::vector<MascotSkillEntity>>();
    for (auto [type, amp] : c.skills) {
        MascotSkillEntity s;
        s.skillType = type;
        s.amplitude = amp;
        skills->push_back(s);
    }
    auto bonuses = std::make_shared<std::vector<BonusEntity>>();
    for (auto [type, amp] : c.bonuses) {
        BonusEntity b;
        b.effectType = type;
        b.amplitude = amp;
        bonuses->push_back(b);
    }
    // The round's length and base values come from this record as the game loads, so it is built
    // first.
    auto setup = std::make_shared<JewelGameSetup>(skills, bonuses);
    LoadGame(setup);
    EXPECT_FLOAT_EQ(controller->getMaxGameTime(), c.gameTime);
    EXPECT_EQ(controller->getBaseScore(), c.baseScore);
    EXPECT_EQ(controller->getBaseCoin(), c.baseCoin);
    EXPECT_FLOAT_EQ(controller->getExpMultiplier(), c.expMultiplier);
}

// Time entries add seconds: 60 + 5 + 10 = 75 from one skill of type 0 and one bonus of type 5,
// while the bonus of type 3 changes none of these values. Score and coin skills compound: 500 x
// 1.1 x 1.1 = 605 and 24 x 1.5 x 1.5 = 54. An experience skill sets the multiplier instead, so 20
// followed by 50 leaves 1.5, and without one it stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupRecord,
    ::testing::Values(SetupCase{"NoEntries", {}, {}, 60.f, 500, 24, 0.f},
                      SetupCase{"SkillAndEventTime", {{0, 5}}, {{5, 10}}, 75.f, 500, 24, 0.f},
                      SetupCase{"TwoEventBonuses", {}, {{5, 5}, {5, 10}, {3, 99}}, 75.f, 500, 24, 0.f},
                      SetupCase{"ScoreSkillsCompound", {{1, 10}, {1, 10}}, {}, 60.f, 605, 24, 0.f},
                      SetupCase{"CoinSkill", {{2, 25}}, {}, 60.f, 500, 30, 0.f},
                      SetupCase{"CoinSkillsCompound", {{2, 50}, {2, 50}}, {}, 60.f, 500, 54, 0.f},
                      SetupCase{"LaterExperienceSkillReplaces", {{3, 20}, {3, 50}}, {}, 60.f, 500, 24, 1.5f},
                      SetupCase{"UnknownSkillIgnored", {{7, 50}}, {}, 60.f, 500, 24, 0.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, ChainScoreShowsOnItsLastCellAndTotalsArePostedInOrder) {
    LoadGame();
    Paint(kOneColourBoard);
    // One list shared by all three observers records the order across notifications, which
    // separate counters could not show.
    std::vector<std::string> order;
    PostLog owner;
    for (const char* name :
         {JewelController::GAME_COMBO_UPDATE_NOTIFICATION, JewelController::GAME_SCORE_UPDATE_NOTIFICATION,
          JewelController::GAME_COIN_UPDATE_NOTIFICATION})
        NotificationCenter::defaultCenter().RegisterObserver(
            name, notificationDelegate::Function(&owner, [&order](const Notification& n) {
                order.push_back(n.name + "=" + std::to_string(*n.data->Get<int32_t>("value")));
            }));
    Chain({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(order, (std::vector<std::string>{"game_combo_update_notification=1",
                                               "game_score_update_notification=720",
                                               "game_coin_update_notification=72"}));
    ASSERT_NE(J(0, 2)->scoreNumberLabel(), nullptr);
    EXPECT_EQ(J(0, 2)->scoreNumberLabel()->text(), "720");
    EXPECT_TRUE(J(0, 2)->scoreNumberLabel()->gameObject()->activeSelf());
}

TEST_F(BoardTest, ARepeatedScoreShowRestartsFromTheBaseHeight) {
    LoadGame();
    JewelObject* jewel = J(3, 3);
    auto* label = jewel->scoreNumberLabel()->gameObject();
    const float base = label->transform().localPosition().y;
    jewel->showScoreNumberLabel(100);
    Step(30);  // half-way up
    EXPECT_GT(label->transform().localPosition().y, base + 70.f);
    jewel->showScoreNumberLabel(1234567);
    EXPECT_EQ(jewel->scoreNumberLabel()->text(), "1,234,567");
    // Base plus 70 is where a show begins. The second show starts there again and not from the
    // height the first had reached, so repeated shows do not climb.
    EXPECT_FLOAT_EQ(label->transform().localPosition().y, base + 70.f);
    Step(90);  // the second show ends
    EXPECT_FALSE(label->activeSelf());
    EXPECT_NEAR(label->transform().localPosition().y, base, 1e-3f);
}

}  // namespace
}  // namespace hexfeast::testing
