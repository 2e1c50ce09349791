// The game's random source: a given seed replays the same draws; without one, each start
// (a launch seeds from the clock) draws its own.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameRandom.h"

namespace hexfeast::testing {
namespace {

std::vector<int> Draws() {
    std::vector<int> out;
    for (int i = 0; i < 32; ++i) out.push_back(GameRandom::Range(0, 10));  // a board's worth of colour rows
    return out;
}

TEST(GameRandomTest, AGivenSeedReplaysAndTheClockSeedDiffersPerStart) {
    GameRandom::Seed(7);
    const std::vector<int> seven = Draws();
    GameRandom::Seed(7);
    EXPECT_EQ(Draws(), seven);

    const uint32_t first = GameRandom::SeedFromClock();
    const std::vector<int> a = Draws();
    const uint32_t second = GameRandom::SeedFromClock();
    EXPECT_NE(first, second);
    EXPECT_NE(Draws(), a);
    GameRandom::Seed(first);
    EXPECT_EQ(Draws(), a) << "the logged seed replays the start";
}

}  // namespace
}  // namespace hexfeast::testing
