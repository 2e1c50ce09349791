/*
 * Converts between calendar dates and tick counts, and reads and writes dates as text. FromCivil
 * goes through DaysFromCivil, while year, month, day and ToString go the other way through
 * CivilFromDays. Both directions shift by the same 306 days, so they must be changed together.
 */
#include "engine/services/DateTime.h"

#include <cstdio>

namespace engine {
namespace {
// Days from 0001-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Five months from March hold 153 days, which gives the month starts without a table. For
    // 0001-01-01 the year becomes 0, doy is (153 * 10 + 2) / 5 = 306, and 306 - 306 gives day 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFrom0000_03_01 = era * 146097 + static_cast<int64_t>(doe);
    return daysFrom0000_03_01 - 306;  // 0001-01-01 is 306 days after 0000-03-01
}
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The leap days are taken out before dividing by 365. Day 1460, the leap day closing the
    // fourth year, gives (1460 - 1) / 365 = 3, where a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    year = static_cast<int>(y + (m <= 2));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                        minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond,
                    kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, Kind kind) {
    return DateTime(kUnixEpochTicks + seconds * TimeSpan::TicksPerSecond, kind);
}

std::optional<DateTime> DateTime::Parse(const std::string& text, Kind kind) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = 0;
    int consumed = 0;
    // %n stores where the seconds ended and is not counted by sscanf, so a full date and time
    // gives n = 7.
    const int n =
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &consumed);
    if (n == 3 && text.size() == 10) return FromCivil(y, mo, d, 0, 0, 0, kind);
    if (n != 7 || (sep != ' ' && sep != 'T')) return std::nullopt;
    const std::string rest = text.substr(static_cast<size_t>(consumed));
    // After the seconds, ".123" is accepted and dropped and "Z" is accepted; an offset such as
    // "+02:00" is refused.
    if (!rest.empty() && rest[0] != '.' && rest != "Z") return std::nullopt;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // February is listed with 29 days, and the leap test then refuses the 29th in common years:
    // 2000-02-29 passes, 1900-02-29 does not.
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, s, kind);
}

void DateTime::Civil(int& y, int& m, int& d) const {
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
}
int DateTime::year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, hour(), minute(), second());
    return buf;
}

}  // namespace engine
