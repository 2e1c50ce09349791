#include "game/GameRandom.h"

#include <chrono>
#include <random>

#include "engine/core/Log.h"

namespace hexfeast {

namespace {
// Seeds from the clock's ticks, folding the high bits in so that launches a few seconds apart
// still differ in every bit.
uint32_t SeedFromTheClock(std::mt19937& engine) {
    const auto ticks =
        static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const auto seed = static_cast<uint32_t>(ticks ^ (ticks >> 32));
    engine.seed(seed);
    engine::Log::Info("game random seeded from the clock: ", seed);
    return seed;
}

struct State {
    State() { SeedFromTheClock(engine); }
    std::mt19937 engine;
    GameRandom::Source source;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto& s = S();
    if (s.source) return s.source(minInclusive, maxExclusive);
    // Rejection keeps the draw uniform and the same on every standard library.
    const uint32_t span = static_cast<uint32_t>(maxExclusive - minInclusive);
    const uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t v;
    do v = s.engine();
    while (v >= limit);
    return minInclusive + static_cast<int>(v % span);
}

void GameRandom::Seed(uint32_t seed) {
    S().engine.seed(seed);
    S().source = nullptr;
}

uint32_t GameRandom::SeedFromClock() {
    S().source = nullptr;
    return SeedFromTheClock(S().engine);
}

void GameRandom::SetSource(Source source) {
    S().source = std::move(source);
}

}  // namespace hexfeast
