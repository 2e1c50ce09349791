// Blending blocks of pixels four at a time: every pixel as the plain formula gives it, whatever
// its place in a row, and nothing outside the block touched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelBlend.h"

using engine::BlendPixels;
using engine::PixelOp;

namespace {

uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}
uint32_t Channel(uint32_t p, int i) {
    return (p >> (8 * i)) & 255;
}

// What a pixel should become, worked out in floating point.
uint32_t Expected(uint32_t s, uint32_t d, bool srcAlpha, PixelOp op, uint32_t mod) {
    if (!srcAlpha) s |= 0xff000000u;
    if (op == PixelOp::Copy) return s;
    const double a = Channel(s, 3) / 255.0 * mod / 255.0;
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i)
        out |= static_cast<uint32_t>(std::lround(Channel(s, i) * a + Channel(d, i) * (1 - a))) << (8 * i);
    return out | static_cast<uint32_t>(std::lround(255 * a + Channel(d, 3) * (1 - a))) << 24;
}

// A reproducible spread of pixels with every kind of alpha: clear, opaque and in between.
std::vector<uint32_t> Pixels(size_t n, uint32_t seed) {
    std::vector<uint32_t> v(n);
    const uint32_t alphas[] = {0, 255, 1, 128, 254, 77};
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // Runs of four alike now and then, so whole groups of clear and opaque pixels occur.
        const uint32_t a = alphas[(i / 4 % 3 == 0 ? i / 4 : i) % 6];
        v[i] = Pack(a, seed >> 24, (seed >> 16) & 255, (seed >> 8) & 255);
    }
    return v;
}

}  // namespace

TEST(PixelBlendTest, EveryPixelOfABlockIsTheFormulasWhereverItLies) {
    struct Case {
        std::string what;
        bool srcAlpha;
        PixelOp op;
        uint8_t alphaMod;
    };
    const Case cases[] = {
        {"see-through art over the screen", true, PixelOp::Blend, 255},
        {"see-through art faded", true, PixelOp::Blend, 100},
        {"see-through art all but gone", true, PixelOp::Blend, 1},
        {"art faded out", true, PixelOp::Blend, 0},
        {"opaque art faded", false, PixelOp::Blend, 180},
        {"opaque art over the screen", false, PixelOp::Blend, 255},
        {"see-through art copied", true, PixelOp::Copy, 255},
        {"opaque art copied", false, PixelOp::Copy, 255},
    };
    constexpr int kPitch = 23;
    for (const Case& c : cases) {
        // Widths 1 to 13 cover whole groups of four, the pixels after them, and both together.
        for (int w = 1; w <= 13; ++w) {
            const int h = 3, x0 = 2, y0 = 1;
            const std::vector<uint32_t> src = Pixels(static_cast<size_t>(kPitch) * 6, 7u + w);
            std::vector<uint32_t> dst = Pixels(static_cast<size_t>(kPitch) * 6, 99u + w);
            const std::vector<uint32_t> before = dst;
            BlendPixels(src.data() + y0 * kPitch + x0, kPitch, c.srcAlpha,
                        dst.data() + (y0 + 1) * kPitch + x0 + 3, kPitch, w, h, c.op, c.alphaMod);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < kPitch; ++x) {
                    const size_t at = static_cast<size_t>(y) * kPitch + x;
                    const int bx = x - x0 - 3, by = y - y0 - 1;
                    if (bx < 0 || bx >= w || by < 0 || by >= h) {
                        ASSERT_EQ(dst[at], before[at])
                            << c.what << ": outside the block at " << x << "," << y;
                        continue;
                    }
                    const uint32_t s = src[static_cast<size_t>(by + y0) * kPitch + bx + x0];
                    const uint32_t want = Expected(s, before[at], c.srcAlpha, c.op, c.alphaMod);
                    for (int i = 0; i < 4; ++i)
                        ASSERT_NEAR(static_cast<int>(Channel(dst[at], i)), static_cast<int>(Channel(want, i)),
                                    1)
                            << c.what << ", width " << w << ", channel " << i << " at " << bx << "," << by;
                }
        }
    }
}

// The ends of the range are exact: clear art leaves the screen as it is, opaque art replaces it.
TEST(PixelBlendTest, ClearAndOpaquePixelsAreExact) {
    const std::vector<uint32_t> src = {Pack(0, 255, 255, 255), Pack(255, 1, 2, 3), Pack(0, 9, 9, 9),
                                       Pack(255, 200, 100, 50), Pack(255, 7, 8, 9)};
    std::vector<uint32_t> dst(src.size(), Pack(255, 20, 20, 30));
    BlendPixels(src.data(), 5, true, dst.data(), 5, 5, 1, PixelOp::Blend, 255);
    EXPECT_EQ(dst,
              (std::vector<uint32_t>{Pack(255, 20, 20, 30), src[1], Pack(255, 20, 20, 30), src[3], src[4]}));
}
