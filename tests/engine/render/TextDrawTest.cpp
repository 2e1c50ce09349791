// Label text as the SDL renderer draws it: each CJK face with its own glyph forms, outline and
// shadow effects, and wrapped lines aligned in their box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestFiles.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;

namespace {

// The pixel checks below hard-code this colour, 200 in Inked and the channel limits in the effects
// test, so a change here has to be carried into them.
const Color kBackground = Color::FromBytes(200, 0, 0);

// Adds up how far the three channels stand from the background and calls the pixel inked above 60.
// Bare background gives 0, white gives 55 + 255 + 255 = 565 and black gives 200, while a faintly
// blended glyph edge can stay below the limit.
bool Inked(const rendertest::Capture& shot, int x, int y) {
    rendertest::Rgb p = shot.At(x, y);
    return std::abs(p.r - 200) + p.g + p.b > 60;
}

// Share of pixels inked in one box and not in the other.
double MaskDifference(const rendertest::Capture& shot, Rect a, Rect b) {
    // Only the size of a is read, so b must be at least as large, and an empty a would divide by
    // zero. Pixels are paired by their offset from each box's corner, so the same glyph at the
    // same offset in both boxes adds nothing.
    int differ = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            differ += Inked(shot, a.x + x, a.y + y) != Inked(shot, b.x + x, b.y + y) ? 1 : 0;
    return static_cast<double>(differ) / (a.width * a.height);
}

}  // namespace

TEST(TextDrawTest, EachChineseAndJapaneseFaceDrawsItsOwnForms) {
    auto r = SdlRenderer::CreateOffscreen(480, 120);
    ASSERT_TRUE(r);
    // The trailing space is part of the name: appending "TC" gives a face ending in "Noto Sans CJK
    // TC".
    const std::string collection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc#Noto Sans CJK ";
    const char* forms[] = {"TC", "SC", "JP"};
    r->BeginFrame(kBackground);
    for (int i = 0; i < 3; ++i) {
        TextStyle style;
        style.font = collection + forms[i];
        style.size = 64;
        // Characters whose strokes differ between the Traditional, Simplified and Japanese forms.
        r->Submit(DrawCommand::Label("骨直", {10.f + 160.f * i, 10, 150, 100}, style));
    }
    rendertest::Capture shot(*r, "forms.png");
    r->EndFrame();
    ASSERT_TRUE(shot.ok());
    // These repeat the label rects submitted above, 10 + 160 * i for x, and must move with them.
    // The 10 pixel gap keeps neighbouring boxes from overlapping.
    const Rect boxes[] = {{10, 10, 150, 100}, {170, 10, 150, 100}, {330, 10, 150, 100}};
    for (const Rect& box : boxes) {
        int ink = 0;
        for (int y = box.y; y < box.yMax(); ++y)
            for (int x = box.x; x < box.xMax(); ++x) ink += Inked(shot, x, y);
        // This guards the comparisons below: a blank box beside a drawn one would also count as
        // different.
        EXPECT_GT(ink, 800) << "real glyphs at " << box.x;
    }
    // A box holds 150 * 100 = 15000 pixels, so more than 150 of them must differ.
    EXPECT_GT(MaskDifference(shot, boxes[0], boxes[1]), 0.01) << "TC and SC";
    EXPECT_GT(MaskDifference(shot, boxes[0], boxes[2]), 0.01) << "TC and JP";
    EXPECT_GT(MaskDifference(shot, boxes[1], boxes[2]), 0.01) << "SC and JP";
}

TEST(TextDrawTest, OutlineAndShadowAreDrawnUnderTheGlyphs) {
    auto r = SdlRenderer::CreateOffscreen(300, 180);
    ASSERT_TRUE(r);
    struct Case {
        TextEffect effect;
        float y;
    };
    // Each y is the top of a 60 pixel band, matching the label height and the band that count
    // scans. The first case has no effect and sets the figures the other two are held to.
    const Case cases[] = {{TextEffect::None, 0}, {TextEffect::Outline, 60}, {TextEffect::Shadow, 120}};
    r->BeginFrame(kBackground);
    for (const Case& c : cases) {
        TextStyle style;
        style.size = 40;
        style.effect = c.effect;
        style.effectDistance = 3;
        r->Submit(DrawCommand::Label("Hi 好", {10, c.y, 280, 60}, style));
    }
    rendertest::Capture shot(*r, "effects.png");
    r->EndFrame();
    ASSERT_TRUE(shot.ok());
    // Scans the full width of the image rather than the label's 280 pixels, so an outline that
    // spills past the left edge of the box is still counted.
    auto count = [&](float y0, auto test) {
        int n = 0;
        for (int y = static_cast<int>(y0); y < y0 + 60; ++y)
            for (int x = 0; x < 300; ++x) n += test(shot.At(x, y)) ? 1 : 0;
        return n;
    };
    // The background fails both tests, its red of 200 being too low for white and too high for
    // black. Blended edge pixels mostly fall in neither, hence the loose ratios below.
    auto white = [](rendertest::Rgb p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    auto black = [](rendertest::Rgb p) { return p.r < 30 && p.g < 30 && p.b < 30; };
    const int plainWhite = count(0, white);
    EXPECT_GT(plainWhite, 300);
    EXPECT_EQ(count(0, black), 0) << "no effect";
    for (const Case& c : {cases[1], cases[2]}) {
        // Dark around the glyphs, and the glyphs themselves still whole over it.
        EXPECT_GT(count(c.y, black), plainWhite / 3) << static_cast<int>(c.effect);
        // Multiplying before dividing matters in integers, as 8 / 10 alone is 0. With 600 plain
        // white pixels, an effect must leave more than 480 white and add more than 200 black.
        EXPECT_GT(count(c.y, white), plainWhite * 8 / 10) << static_cast<int>(c.effect);
    }
}

TEST(TextDrawTest, WrappedLinesAlignInTheirBox) {
    auto r = SdlRenderer::CreateOffscreen(640, 200);
    ASSERT_TRUE(r);
    const HorizontalAlign aligns[] = {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right};
    const Rect boxes[] = {{10, 10, 200, 180}, {220, 10, 200, 180}, {430, 10, 200, 180}};
    r->BeginFrame(kBackground);
    for (int i = 0; i < 3; ++i) {
        TextStyle style;
        style.size = 22;
        style.align = aligns[i];
        style.maxWidth = boxes[i].width;
        r->Submit(DrawCommand::Label("Spend coins on a prize draw for a rare mascot", boxes[i], style));
    }
    rendertest::Capture shot(*r, "aligned.png");
    r->EndFrame();
    ASSERT_TRUE(shot.ok());
    for (int i = 0; i < 3; ++i) {
        const Rect box = boxes[i];
        // Ink extents of each text row band.
        std::vector<std::pair<int, int>> rows;
        bool inRow = false;
        for (int y = box.y; y < box.yMax(); ++y) {
            // Both start values are impossible in a 640 pixel wide image, so hi staying at -1
            // means the scanline has no ink.
            int lo = 10000, hi = -1;
            for (int x = box.x; x < box.xMax(); ++x)
                if (Inked(shot, x, y)) lo = std::min(lo, x), hi = std::max(hi, x);
            // The first inked scanline after a clear one opens a new entry. This must come before
            // the merge below, which calls back() and needs an entry to exist. Ink on scanlines 12
            // to 18 and 20 to 26 gives two entries.
            if (hi >= 0 && !inRow) rows.push_back({lo, hi});
            if (hi >= 0) rows.back() = {std::min(rows.back().first, lo), std::max(rows.back().second, hi)};
            inRow = hi >= 0;
        }
        ASSERT_GE(rows.size(), 2u) << "wrapped, box " << i;
        for (const auto& [lo, hi] : rows) {
            EXPECT_GE(lo, box.x) << i;
            EXPECT_LE(hi, box.xMax()) << i;
            switch (aligns[i]) {
                case HorizontalAlign::Left:
                    EXPECT_LE(lo - box.x, 3) << "left";
                    break;
                case HorizontalAlign::Right:
                    // xMax() is one past the last pixel. For the box from 430 to 630 the last
                    // pixel is 629, so ink ending at 626 is just within the slack of 3.
                    EXPECT_LE(box.xMax() - 1 - hi, 3) << "right";
                    break;
                case HorizontalAlign::Center:
                    EXPECT_NEAR((lo + hi) / 2.f, box.center().x, 3.f) << "centre";
                    break;
            }
        }
    }
}
