/*
 * Checks the look given to art that has only a name: numbered names get fills that can be told
 * apart, and one name gives the same fill each time, with a label and outline that contrast with
 * it.
 */
#include "engine/render/PlaceholderStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using engine::Color;
using engine::PlaceholderStyle;

namespace {

// Straight-line distance in RGB, leaving alpha out; black to white is about 1.73.
float Distance(Color a, Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

}  // namespace

TEST(PlaceholderStyleTest, NumberedNamesGetClearlyDistinctColours) {
    for (std::string stem : {"jewel_", "Jewel", "gem"}) {
        for (int i = 0; i < PlaceholderStyle::PaletteSize(); ++i) {
            for (int j = i + 1; j < PlaceholderStyle::PaletteSize(); ++j) {
                Color a = PlaceholderStyle::ForName(stem + std::to_string(i)).fill;
                Color b = PlaceholderStyle::ForName(stem + std::to_string(j)).fill;
                EXPECT_GT(Distance(a, b), 0.25f) << stem << i << " vs " << stem << j;
            }
        }
    }
}

TEST(PlaceholderStyleTest, SameNameSameLookAndReadableLabel) {
    PlaceholderStyle a = PlaceholderStyle::ForName("btn_close");
    EXPECT_EQ(a.fill, PlaceholderStyle::ForName("btn_close").fill);
    float luminance = 0.299f * a.fill.r + 0.587f * a.fill.g + 0.114f * a.fill.b;
    // Bright fills take black text, the others white.
    EXPECT_EQ(a.label, luminance > 0.55f ? Color::Black() : Color::White());
    EXPECT_LT(a.outline.r + a.outline.g + a.outline.b, a.fill.r + a.fill.g + a.fill.b);
}
