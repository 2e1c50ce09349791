/*
 * Checks DateTime conversions between calendar fields, ticks, Unix seconds and text, then the
 * Clock and Device services. Parsing is driven by a table in which each entry says whether the
 * text is accepted and how the result prints. Clock and Device are set through static calls, so
 * what a test installs outlives its own objects; the clock test therefore goes back to the system
 * clock before it ends.
 */
#include <gtest/gtest.h>

#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "engine/services/Device.h"

using namespace engine;

namespace {

TEST(DateTimeTest, TicksAreHundredNanosecondsSinceYearOne) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks(), 0);
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks(), DateTime::kUnixEpochTicks);
    // A leap day with a different value in every field, so swapped fields would show up.
    const DateTime d = DateTime::FromCivil(2024, 2, 29, 13, 45, 7);
    EXPECT_EQ(d.year(), 2024);
    EXPECT_EQ(d.month(), 2);
    EXPECT_EQ(d.day(), 29);
    EXPECT_EQ(d.hour(), 13);
    EXPECT_EQ(d.minute(), 45);
    EXPECT_EQ(d.second(), 7);
    EXPECT_EQ(d.ToString(), "2024-02-29 13:45:07");
    // The round trip through seconds is exact because d has no fraction of a second.
    EXPECT_EQ(DateTime::FromUnixSeconds(d.ToUnixSeconds()).ticks(), d.ticks());
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 1).dayOfWeek(), 5);  // a Friday
}

TEST(DateTimeTest, MinValueCanTakeADayAdded) {
    const DateTime next = DateTime::MinValue().AddDays(1);
    EXPECT_EQ(next.ToString(), "0001-01-02 00:00:00");
    EXPECT_LT(DateTime::MinValue(), next);
}

struct ParseCase {
    const char* name;
    const char* text;
    bool ok;
    const char* expect;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}
class ParseTest : public ::testing::TestWithParam<ParseCase> {};
TEST_P(ParseTest, ServerDateTexts) {
    const auto& c = GetParam();
    auto d = DateTime::Parse(c.text);
    // Asserting on c.ok first stops an unexpected result here; for a refused text d is empty and
    // expect is not read.
    ASSERT_EQ(d.has_value(), c.ok) << c.text;
    if (d) {
        EXPECT_EQ(d->ToString(), c.expect);
    }
}
// A fraction is accepted but does not appear in the printed text, 2025 has no 29 February, and
// leftover characters after a complete time make the whole text invalid.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    ::testing::Values(ParseCase{"SpaceBetween", "2026-12-30 06:07:08", true, "2026-12-30 06:07:08"},
                      ParseCase{"TAndFraction", "2026-12-30T06:07:08.123456", true, "2026-12-30 06:07:08"},
                      ParseCase{"DateOnly", "2026-12-30", true, "2026-12-30 00:00:00"},
                      ParseCase{"NoLeapDay", "2025-02-29 00:00:00", false, ""},
                      ParseCase{"Month13", "2026-13-01 00:00:00", false, ""},
                      ParseCase{"Word", "yesterday", false, ""},
                      ParseCase{"TrailingJunk", "2026-12-30 06:07:08junk", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockTest, InjectedSourceAndOffset) {
    const DateTime fixed = DateTime::FromCivil(2026, 6, 1, 12, 0, 0);
    // The lambda holds its own copy of fixed, so the stored source does not depend on this local
    // variable.
    Clock::SetUtcSource([fixed] { return fixed; });
    // The offset is in seconds: 8 * 3600 = 28800 turns 12:00 UTC into 20:00 local.
    Clock::SetLocalOffset(8 * 3600);
    EXPECT_EQ(Clock::UtcNow().ToString(), "2026-06-01 12:00:00");
    EXPECT_EQ(Clock::LocalNow().ToString(), "2026-06-01 20:00:00");
    Clock::UseSystemClock();
    // A year above 2020 only shows that a running clock has replaced the source; the fixed 2026
    // date would pass too.
    EXPECT_GT(Clock::UtcNow().year(), 2020);
}

TEST(DeviceTest, LanguageFromLocale) {
    EXPECT_EQ(Device::LanguageFromLocale("zh_TW.UTF-8"), "ChineseTraditional");
    EXPECT_EQ(Device::LanguageFromLocale("zh_CN.UTF-8"), "ChineseSimplified");
    EXPECT_EQ(Device::LanguageFromLocale("ja_JP"), "Japanese");
    EXPECT_EQ(Device::LanguageFromLocale("C"), "English");
    Device::SetLanguageOverride("Japanese");
    EXPECT_EQ(Device::Language(), "Japanese");
    Device::SetLanguageOverride("");
}

}  // namespace
