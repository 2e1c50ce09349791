#include <gtest/gtest.h>

#include <set>

#include "content/ResourceManager.h"
#include "engine/geometry/Vector.h"
#include "game/HexGridLayout.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

using engine::Vec3;

TEST_F(BoardTest, NeighboursOfEveryCellAreSymmetricBoundedAndEquallyFarApart) {
    LoadGame();
    auto* grid = controller->GetComponent<HexGridLayout>();
    for (int x = 0; x < JewelController::kColumns; ++x)
        for (int y = 0; y < JewelController::kRows; ++y) {
            JewelObject* a = J(x, y);
            // At the border the count depends on column parity: (0,0) touches 2 cells, (1,0)
            // touches 5. Columns 1 to 5 and rows 1 to 4 lie off the border and must give exactly
            // 6.
            int onBoard = 0;
            for (int d = 0; d < kHexDirectionCount; ++d) {
                const Vec3 p = a->getDirectionGridPosition(d);
                JewelObject* b = controller->GetJewelAt(p);
                if (!b) {
                    EXPECT_FALSE(JewelController::IsOnBoard(p));
                    continue;
                }
                ++onBoard;
                SCOPED_TRACE(::testing::Message() << "(" << x << "," << y << ") dir " << d);
                EXPECT_TRUE(a->isAdjacentTo(b));
                EXPECT_TRUE(b->isAdjacentTo(a));  // symmetric
                const float apart = Vec3::Distance(grid->HerringboneUpToWorld(a->m_gridPos),
                                                   grid->HerringboneUpToWorld(b->m_gridPos));
                EXPECT_NEAR(apart, grid->grid.cellSize(), 1e-3f);
            }
            // Interior cells have six; edges and corners fewer, never fewer than two.
            EXPECT_GE(onBoard, 2);
            if (x > 0 && x < 6 && y > 0 && y < 5) {
                EXPECT_EQ(onBoard, 6);
            }
        }
}

// One step from a cell. Odd columns sit half a cell higher than even ones, so the same direction
// changes the row differently: UpperRight takes (0,0) to (1,0) but (1,0) to (2,1). The expected
// position may lie off the board, as the step is computed without a bounds check.
struct NeighbourCase {
    const char* name;
    Cell cell;
    HexDirection direction;
    Vec3 expected;
};

void PrintTo(const NeighbourCase& c, std::ostream* os) {
    *os << c.name;
}
class NeighbourTable : public BoardTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourTable, DirectionGivesTheDocumentedCell) {
    LoadGame();
    const auto& c = GetParam();
    EXPECT_EQ(J(c.cell)->getDirectionGridPosition(c.direction), c.expected);
}

// None gives (0,0), which is also a real cell, so a caller cannot recognise an unused direction by
// the result.
INSTANTIATE_TEST_SUITE_P(
    Cells, NeighbourTable,
    ::testing::Values(NeighbourCase{"Corner00UpperRight", {0, 0}, HexDirection::UpperRight, {1, 0}},
                      NeighbourCase{"Corner00Up", {0, 0}, HexDirection::Up, {0, 1}},
                      NeighbourCase{"Corner00LowerRightOff", {0, 0}, HexDirection::LowerRight, {1, -1}},
                      NeighbourCase{"Odd10UpperRight", {1, 0}, HexDirection::UpperRight, {2, 1}},
                      NeighbourCase{"Odd10LowerRight", {1, 0}, HexDirection::LowerRight, {2, 0}},
                      NeighbourCase{"Odd10UpperLeft", {1, 0}, HexDirection::UpperLeft, {0, 1}},
                      NeighbourCase{"Odd10LowerLeft", {1, 0}, HexDirection::LowerLeft, {0, 0}},
                      NeighbourCase{"Even20LowerRightOff", {2, 0}, HexDirection::LowerRight, {3, -1}},
                      NeighbourCase{"Odd35UpperRightOff", {3, 5}, HexDirection::UpperRight, {4, 6}},
                      NeighbourCase{"Even23UpperRight", {2, 3}, HexDirection::UpperRight, {3, 3}},
                      NeighbourCase{"Odd33LowerLeft", {3, 3}, HexDirection::LowerLeft, {2, 3}},
                      NeighbourCase{"UnusedDirection", {3, 3}, HexDirection::None, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, AdjacencyEdgeCases) {
    LoadGame();
    EXPECT_TRUE(J(2, 3)->isAdjacentTo(J(3, 3)));
    // Column 3 is raised by half a cell, so the right-hand neighbours of (2,3) are (3,3) and
    // (3,2), not (3,4).
    EXPECT_FALSE(J(2, 3)->isAdjacentTo(J(3, 4)));
    int corner = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) corner += J(0, 0)->isAdjacentTo(J(x, y));
    EXPECT_EQ(corner, 2);
    std::set<Cell> of10;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y)
            if (J(1, 0)->isAdjacentTo(J(x, y))) of10.insert({x, y});
    EXPECT_EQ(of10, (std::set<Cell>{{2, 1}, {2, 0}, {0, 1}, {0, 0}, {1, 1}}));
}

TEST_F(BoardTest, ARoundDealsAndRefillsOnlyItsColourSet) {
    // The first draw picks the colour set: row 2 holds 1, 0, 9 and 3.
    bool first = true;
    // Must be installed before LoadGame, whose first draw chooses the colour row. Later draws come
    // from a generator with a fixed start value, mapped into [lo, hi), so the deal varies from
    // cell to cell without depending on the clock; hi must be above lo, or the remainder divides
    // by zero. The low 8 bits are dropped because they repeat quickly in this kind of generator.
    GameRandom::SetSource([&](int lo, int hi) {
        if (first) {
            first = false;
            return 2;
        }
        static uint32_t x = 12345;
        x = x * 1103515245u + 12345u;
        return lo + static_cast<int>((x >> 8) % static_cast<uint32_t>(hi - lo));
    });
    LoadGame();
    const std::set<JewelType> set{JewelColor(1), JewelColor(0), JewelColor(9), JewelColor(3)};
    EXPECT_EQ(std::set<JewelType>(controller->roundColors().begin(), controller->roundColors().end()), set);
    auto allInSet = [&] {
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 6; ++y)
                if (!set.count(J(x, y)->getJewelType())) return false;
        return true;
    };
    EXPECT_TRUE(allInSet());
    // Many refills, through both kinds of request.
    for (int round = 0; round < 20; ++round) {
        // Clears one jewel per column, and round % 6 moves through the rows, so 20 rounds clear
        // every row at least three times. The 30 frames let the refills land before the next round
        // starts.
        for (int x = 0; x < 7; ++x) J(x, round % 6)->setDisappear(0.f, false, 0.f);
        Step(30);
    }
    EXPECT_TRUE(allInSet());
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y)  // every refill has landed; a mascot help may be pending
            EXPECT_TRUE(J(x, y)->getState() == JewelState::Normal ||
                        J(x, y)->getState() == JewelState::MascotHelp);
}

TEST_F(BoardTest, NeighbourRecolourTakesAnIdleColourNeighbourElseARoundColour) {
    LoadGame();
    Paint({"0000000", "0000000", "0000000", "0004000", "0001000", "0000000"});
    // (3,2) has neighbours (4,3)=0... make them all unusable: special, selected or combo.
    JewelObject* target = J(3, 2);
    std::vector<JewelObject*> around;
    for (int d = 0; d < 6; ++d) around.push_back(controller->GetJewelAt(target->getDirectionGridPosition(d)));
    around[0]->setJewelType(JewelType::Wild);
    around[1]->setJewelType(JewelType::Bomb);
    around[2]->setJewelState(JewelState::Selected);
    around[3]->setJewelState(JewelState::Combo);
    around[4]->setJewelState(JewelState::Disappearing);
    around[5]->setJewelType(JewelType::Time);
    // Makes the fallback predictable: with the lowest draw it takes the first of the round's
    // colours.
    ScriptLowestDraws();
    controller->RecolorFromNeighbours(target);
    EXPECT_EQ(target->getJewelType(), controller->roundColors()[0]);
    // With one idle colour neighbour, that one's colour is taken.
    around[2]->setJewelState(JewelState::Normal);
    // A usable neighbour needs both the idle state and a plain colour, so both are restored; with
    // one such neighbour the choice no longer depends on the draw.
    around[2]->setJewelType(JewelColor(7));
    controller->RecolorFromNeighbours(target);
    EXPECT_EQ(target->getJewelType(), JewelColor(7));
}

TEST_F(BoardTest, TheBoardTakesItsTemplatesThroughTheResourceManager) {
    // A manager that outlives scene loads is the shared one; a stand-in it keeps for the jewel
    // template is what the board is dealt from.
    engine::SceneObject* keeper = engine::SceneObject::New("Keeper");
    engine::DontDestroyOnLoad(keeper);
    auto* resources = keeper->AddComponent<ResourceManager>();
    auto jewel = engine::Resources::Load<engine::Prefab>(JewelController::kJewelTemplatePath);
    ASSERT_NE(jewel, nullptr);
    resources->storeResource(JewelController::kJewelTemplatePath, std::make_shared<engine::Prefab>([jewel] {
                                 auto o = jewel->Build();
                                 o->setName("StandInJewel");
                                 return o;
                             }));
    LoadGame();
    EXPECT_EQ(J(3, 3)->gameObject()->name(), "StandInJewel(Clone)");
    EXPECT_EQ(engine::FindObjectsOfType<ResourceManager>().size(), 2u) << "the game scene carries its own";
}

struct RecolourCase {
    const char* name;
    std::vector<int> picks;  // the isolated-jewel pass's three picks, as indices of its candidates
    int recoloured;
};

void PrintTo(const RecolourCase& c, std::ostream* os) {
    *os << c.name;
}

class BuildRecolour : public BoardTest, public ::testing::WithParamInterface<RecolourCase> {};

// Dealt with three colours so that no two neighbours match, every jewel is isolated; the pass after
// the deal recolours at most three of them from their neighbours, and the others stay isolated.
TEST_P(BuildRecolour, AtMostThreeIsolatedJewelsAreRecolouredAfterTheDeal) {
    // Neighbours never match under this rule: within a column the value changes from row to row,
    // and odd columns are shifted by 2. For example (0,0) gives 0 while (0,1) gives 1 and (1,0)
    // gives 2.
    auto dealt = [](int x, int y) { return (y + 2 * (x % 2)) % 3; };
    int call = 0;
    size_t pick = 0;
    GameRandom::SetSource([&](int lo, int hi) {
        const int n = call++;
        if (n == 0) return 0;  // colour set row 0: 3, 6, 1, 2
        // Draws 1 to 42 deal column by column, six cells each: draw 8 gives x = 7 / 6 = 1 and y =
        // 7 % 6 = 1.
        if (n <= 42) return dealt((n - 1) / 6, (n - 1) % 6);
        // All 42 jewels start isolated and the list is not rebuilt, so the range keeps a width of
        // 42 for all three picks and can be told from the narrower neighbour draws.
        if (hi - lo == 42) {  // a pick among the 42 candidates
            const size_t i = pick++;
            return i < GetParam().picks.size() ? GetParam().picks[i] : lo;
        }
        return lo;  // the neighbour whose colour a recoloured jewel takes
    });
    LoadGame();
    const JewelType row0[] = {JewelColor(3), JewelColor(6), JewelColor(1)};
    // A recoloured jewel counts here because its neighbours all had other colours at the deal.
    // Picking index 7 three times changes one jewel but still makes three picks.
    int changed = 0;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) changed += J(x, y)->getJewelType() != row0[dealt(x, y)];
    EXPECT_EQ(changed, GetParam().recoloured);
    EXPECT_EQ(pick, 3u) << "three picks";
    Vec3 grid, world;
    EXPECT_TRUE(controller->PickMascotHelpJewels(1, false, grid, world)) << "isolated jewels remain";
}

INSTANTIATE_TEST_SUITE_P(
    Cells, BuildRecolour,
    ::testing::Values(RecolourCase{"ThreeDistinctPicks", {0, 20, 41}, 3},
                      // The candidate list is not refreshed: a jewel may be picked again.
                      RecolourCase{"OneJewelThreeTimes", {7, 7, 7}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, IsolatedJewelSearch) {
    LoadGame();
    Paint(kOneColourBoard);
    // The nines show that a failed search overwrites both results with zero. Since (0,0,0) is also
    // a valid cell, found again below, a caller has to go by the return value.
    Vec3 grid{9, 9, 9}, world{9, 9, 9};
    EXPECT_FALSE(controller->PickMascotHelpJewels(1, true, grid, world));
    EXPECT_EQ(grid, Vec3{});
    EXPECT_EQ(world, Vec3{});
    // The corner (0,0) is isolated when neither (1,0) nor (0,1) shares its colour; specials and
    // jewels that are not idle are never candidates.
    J(0, 0)->setJewelType(JewelColor(4));
    J(6, 5)->setJewelType(JewelType::Bomb);
    J(3, 3)->setJewelType(JewelColor(5));
    // Its colour alone would make (3,3) isolated; the selected state is what rules it out, just as
    // being a bomb rules out (6,5).
    J(3, 3)->setJewelState(JewelState::Selected);
    EXPECT_TRUE(controller->PickMascotHelpJewels(1, true, grid, world));
    EXPECT_EQ(grid, (Vec3{0, 0, 0}));
    EXPECT_EQ(world, J(0, 0)->transform().position());
    EXPECT_EQ(J(0, 0)->getState(), JewelState::MascotHelp);
    EXPECT_FALSE(controller->PickMascotHelpJewels(0, false, grid, world));
}

}  // namespace
}  // namespace hexfeast::testing
