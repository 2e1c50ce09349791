#pragma once
// The one random source of the game's rules. Every draw of the board, the refills and the helps
// goes through it, so a test or a benchmark that seeds it (or scripts it) sees the same game.
// Unseeded, it starts from the clock, so each launch deals its own boards.
#include <cstdint>
#include <functional>

namespace hexfeast {

class GameRandom {
  public:
    // A whole number drawn uniformly from [minInclusive, maxExclusive); minInclusive when the
    // range is empty.
    static int Range(int minInclusive, int maxExclusive);

    // Restarts the built-in generator from a seed (and drops a scripted source).
    static void Seed(uint32_t seed);
    // Restarts it from the clock, as a launch does; returns the seed taken (logged for a replay).
    static uint32_t SeedFromClock();
    // A scripted source answers every draw instead of the generator; an empty one restores it.
    using Source = std::function<int(int minInclusive, int maxExclusive)>;
    static void SetSource(Source source);
};

}  // namespace hexfeast
