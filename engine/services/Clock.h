#pragma once
// The wall clocks. Tests inject a fixed or stepped source; by default the system clock and the
// machine's time zone are used.
#include <functional>

#include "engine/services/DateTime.h"

namespace engine {

class Clock {
  public:
    static DateTime UtcNow();
    static DateTime LocalNow();
    // Replaces the UTC source; an empty function restores the system clock.
    static void SetUtcSource(std::function<DateTime()> source);
    // Fixes the local offset from UTC (seconds); restoring the source also restores the zone.
    static void SetLocalOffset(int64_t seconds);
    static void UseSystemClock();
    static int64_t LocalOffsetSeconds();
};

}  // namespace engine
