#pragma once
// Date texts as this server writes them: UTC, "YYYY-MM-DD HH:MM:SS.mmm". The client cuts the
// text at the first "." and parses the rest, so the fraction is there but never needed.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace hexfeast::server {

using TimePoint = std::chrono::system_clock::time_point;

class DateText {
  public:
    static std::string Format(TimePoint t);
    // As the client reads a server date text (the text before the first "." as UTC).
    static std::optional<TimePoint> Parse(std::string_view text);
    // "YYYY-MM-DD" of the UTC day: the key of once-a-day limits.
    static std::string DayKey(TimePoint t);
    // Monday 00:00 UTC starting the week of t, and the key of that week.
    static TimePoint WeekStart(TimePoint t);
    static std::string WeekKey(TimePoint t);
};

}  // namespace hexfeast::server
