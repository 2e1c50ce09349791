// Which tiles of a picture show anything, and the rects a copy of part of it is cut into.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/TileCoverage.h"

using engine::IntRect;
using engine::TileCoverage;

namespace {

constexpr int T = TileCoverage::kTile;
// Serves both as the mask that decides whether a pixel shows and as the default shown pixel, which
// is opaque black.
constexpr uint32_t kAlpha = 0xff000000u;

// A w x h picture, clear but for the listed pixels.
TileCoverage With(int w, int h, const std::vector<std::pair<int, int>>& shown, uint32_t pixel = kAlpha) {
    // The colour bits are set while alpha is 0, so a check that ignored the mask would find every
    // tile showing.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0x00ffffffu);  // clear white
    for (auto [x, y] : shown) pixels[static_cast<size_t>(y) * w + x] = pixel;
    return TileCoverage::Of(pixels.data(), w, h, w, kAlpha);
}

}  // namespace

TEST(TileCoverageTest, CopiesOnlyRunsOfTilesThatShowSomething) {
    struct Case {
        std::string what;
        TileCoverage coverage;
        IntRect from;
        std::vector<IntRect> parts;
    };
    // Expected rects are in picture pixels, clipped to the requested part and to the picture. In
    // the cut case the request spans T/2 to 3T/2, so the tile starting at T contributes only T/2
    // each way. In the odd-sized case the last tile is just 5 by 3. Tile rows merge downwards only
    // when their runs match, as the first two rows do in the 3T case.
    const Case cases[] = {
        {"nothing known copies whole", TileCoverage{}, {0, 0, 10, 10}, {{0, 0, 10, 10}}},
        {"every tile shows: whole",
         With(2 * T, T, {{0, 0}, {T + 1, 5}}),
         {0, 0, 2 * T, T},
         {{0, 0, 2 * T, T}}},
        {"one faint pixel keeps its tile",
         With(2 * T, T, {{T + 3, 4}}, 0x01000000u),
         {0, 0, 2 * T, T},
         {{T, 0, T, T}}},
        {"nothing shows", With(2 * T, 2 * T, {}), {0, 0, 2 * T, 2 * T}, {}},
        {"rows with the same runs merge",
         With(3 * T, 3 * T, {{0, 0}, {0, T}, {2 * T, 2 * T}}),
         {0, 0, 3 * T, 3 * T},
         {{0, 0, T, 2 * T}, {2 * T, 2 * T, T, T}}},
        {"neighbouring tiles make one run",
         With(3 * T, T, {{T, 0}, {2 * T, 0}}),
         {0, 0, 3 * T, T},
         {{T, 0, 2 * T, T}}},
        {"cut to the part asked for",
         With(2 * T, 2 * T, {{T + 1, T + 1}}),
         {T / 2, T / 2, T, T},
         {{T, T, T / 2, T / 2}}},
        {"edge tiles of an odd size",
         With(T + 5, T + 3, {{T + 4, T + 2}}),
         {0, 0, T + 5, T + 3},
         {{T, T, 5, 3}}},
    };
    // Comparing vectors checks the order of the parts too, so Shown must list upper rows first.
    for (const Case& c : cases) {
        EXPECT_EQ(c.coverage.Shown(c.from), c.parts) << c.what;
    }
}
