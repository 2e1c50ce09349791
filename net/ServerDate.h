#pragma once
// Date values read from the server's date texts, and the device's UTC clock used when a reply
// records the moment it was read. Microsecond ticks reach back to year 1, so the smallest value
// can still take a day added.
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

namespace hexfeast {

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

class ServerDate {
  public:
    // 0001-01-01 00:00:00 UTC: the value of a date the server did not send.
    static DateTime MinValue();

    // The text before the first "." (the fraction of a second is dropped), read as UTC:
    // "YYYY-MM-DD", optionally followed by " " or "T" and "hh:mm" or "hh:mm:ss", optionally
    // ending in "Z". None for anything else or an impossible date.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

    // The device's current UTC time; the system clock unless a test or the engine sets another.
    static DateTime UtcNow();
    static void SetUtcClock(std::function<DateTime()> clock);
};

}  // namespace hexfeast
