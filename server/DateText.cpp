#include "server/ServerDate.h"

#include <cstdio>

namespace hexfeast::server {

using namespace std::chrono;

std::string ServerDate::Format(TimePoint t) {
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

std::optional<TimePoint> ServerDate::Parse(std::string_view text) {
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    const std::string copy(text);
    const int n = std::sscanf(copy.c_str(), "%4d-%2u-%2u %2u:%2u:%2u.%3u", &y, &mo, &d, &h, &mi, &s, &ms);
    if (n < 6) return std::nullopt;
    const year_month_day ymd{year{y}, month{mo}, day{d}};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + milliseconds{n == 7 ? ms : 0};
}

std::string ServerDate::DayKey(TimePoint t) {
    return Format(t).substr(0, 10);
}

TimePoint ServerDate::WeekStart(TimePoint t) {
    const sys_days day = floor<days>(t);
    const weekday wd{day};
    // Days since Monday: Monday is 1 in the C encoding, Sunday 0.
    const unsigned back = (wd.c_encoding() + 6) % 7;
    return day - days{back};
}

std::string ServerDate::WeekKey(TimePoint t) {
    return DayKey(WeekStart(t));
}

}  // namespace hexfeast::server
