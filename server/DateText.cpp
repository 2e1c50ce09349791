#include "server/DateText.h"

#include <cstdio>

#include "net/ServerDate.h"

namespace hexfeast::server {

using namespace std::chrono;

std::string DateText::Format(TimePoint t) {
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<milliseconds>(t - day)};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02ld:%02ld:%02ld.%03ld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
                  static_cast<long>(hms.seconds().count()), static_cast<long>(hms.subseconds().count()));
    return buf;
}

std::optional<TimePoint> DateText::Parse(std::string_view text) {
    const auto parsed = hexfeast::ServerDate::Parse(text);
    if (!parsed) return std::nullopt;
    return time_point_cast<system_clock::duration>(*parsed);
}

std::string DateText::DayKey(TimePoint t) {
    return Format(t).substr(0, 10);
}

TimePoint DateText::WeekStart(TimePoint t) {
    const sys_days day = floor<days>(t);
    const weekday wd{day};
    // Days since Monday: Monday is 1 in the C encoding, Sunday 0.
    const unsigned back = (wd.c_encoding() + 6) % 7;
    return day - days{back};
}

std::string DateText::WeekKey(TimePoint t) {
    return DayKey(WeekStart(t));
}

}  // namespace hexfeast::server
