/*
 * Checks hex text parsing and formatting of colours, and the arithmetic on their channels. Parsing
 * runs as a table of cases in which an empty optional stands for text that must be refused.
 */
#include "engine/geometry/Color.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::Color;

struct HexCase {
    const char* name;
    const char* text;
    std::optional<Color> expected;
};

// GoogleTest finds this by argument type and prints the case name in place of raw bytes.
void PrintTo(const HexCase& c, std::ostream* os) {
    *os << c.name;
}

class ColorHexTest : public testing::TestWithParam<HexCase> {};

TEST_P(ColorHexTest, Parses) {
    const HexCase& c = GetParam();
    std::optional<Color> got = Color::FromHex(c.text);
    // Stops the test on a mismatch, so the expected value is dereferenced below only when it is
    // set.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(*got, *c.expected);
    }
}

// "#FF000" has six characters, so a length check alone would let it through; the '#' must be
// refused as a digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorHexTest,
    testing::Values(HexCase{"red", "FF0000", Color(1, 0, 0, 1)},
                    HexCase{"lowerCase", "00ff80", Color::FromBytes(0, 255, 128)},
                    HexCase{"withAlpha", "FFFFFF80", Color::FromBytes(255, 255, 255, 128)},
                    HexCase{"empty", "", std::nullopt}, HexCase{"short", "FFF", std::nullopt},
                    HexCase{"sevenDigits", "FFFFFFF", std::nullopt},
                    HexCase{"notHex", "GG0000", std::nullopt}, HexCase{"hashPrefix", "#FF000", std::nullopt},
                    HexCase{"markupEnd", "-", std::nullopt}),
    [](const testing::TestParamInfo<HexCase>& info) { return std::string(info.param.name); });

TEST(ColorTest, HexRoundTripAndClamping) {
    EXPECT_EQ(Color::FromBytes(18, 52, 86).ToHex(), "123456");
    EXPECT_EQ(Color::FromBytes(18, 52, 86, 120).ToHex(true), "12345678");
    // Out-of-range channels clamp to FF and 00, and 0.5 * 255 = 127.5 rounds up to 128, which is
    // 80 in hex.
    EXPECT_EQ(Color(2.f, -1.f, 0.5f).ToHex(), "FF0080");
    EXPECT_EQ(*Color::FromHex(Color::FromBytes(1, 2, 3).ToHex()), Color::FromBytes(1, 2, 3));
}

TEST(ColorTest, TintLerpAndAlpha) {
    // Alpha is multiplied like the other channels: 1 * 0.5 = 0.5.
    EXPECT_EQ(Color(1, 0.5f, 0.5f, 1) * Color(0.5f, 1, 0, 0.5f), Color(0.5f, 0.5f, 0, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::White().WithAlpha(0.25f).a, 0.25f);
}
