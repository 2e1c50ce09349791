#include "game/GameRandom.h"

#include <random>

namespace hexfeast {

namespace {
struct State {
    std::mt19937 engine{20240601u};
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

void GameRandom::SetSource(Source source) {
    S().source = std::move(source);
}

}  // namespace hexfeast
