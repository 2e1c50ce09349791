/*
 * Feeds marked-up texts to ParseColorMarkup and compares the runs it returns, in order, with those
 * listed in a table. Each table entry becomes a test of its own, and a separate test checks the
 * plain text left by StripColorMarkup.
 */
#include "engine/render/TextMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using engine::ParseColorMarkup;
using engine::TextRun;

namespace {

const Color kBase(0.5f, 0.5f, 0.5f, 0.8f);
// A tag has six hex digits and so no alpha; the 0.8 expected here is carried over from kBase.
const Color kRed(1, 0, 0, 0.8f);
const Color kGreen(0, 1, 0, 0.8f);

}  // namespace

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of MarkupCase. Failures
// then show the case name.
void PrintTo(const MarkupCase& c, std::ostream* os) {
    *os << c.name;
}

class TextMarkupTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(TextMarkupTest, SplitsIntoColouredRuns) {
    EXPECT_EQ(ParseColorMarkup(GetParam().text, kBase), GetParam().runs);
}

// In "nested", [-] returns to the enclosing red, not to the base colour. Case names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextMarkupTest,
    testing::Values(MarkupCase{"plain", "Score 1,200", {{"Score 1,200", kBase}}},
                    MarkupCase{"coloured", "a[FF0000]b[-]c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
                    MarkupCase{
                        "nested", "[FF0000]r[00ff00]g[-]r[-]", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
                    MarkupCase{"unclosed", "[00FF00]go", {{"go", kGreen}}},
                    MarkupCase{"strayEnd", "x[-]y", {{"xy", kBase}}},
                    MarkupCase{"notAColour", "[GG0000]x [b]", {{"[GG0000]x [b]", kBase}}},
                    MarkupCase{"truncated", "x[FF00", {{"x[FF00", kBase}}}, MarkupCase{"empty", "", {}},
                    MarkupCase{"utf8", "[FF0000]繁體[-]中文", {{"繁體", kRed}, {"中文", kBase}}}),
    [](const testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

TEST(TextMarkupStripTest, LeavesTheShownText) {
    EXPECT_EQ(engine::StripColorMarkup("[FFCC00]+100[-] coins"), "+100 coins");
}
