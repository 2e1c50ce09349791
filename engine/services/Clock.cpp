/*
 * Gives the current time in UTC and in local time, each replaceable by an override kept in one
 * process-wide State. LocalNow builds on UtcNow and LocalOffsetSeconds, so a replaced UTC source
 * shifts local time as well.
 */
#include "engine/services/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace engine {
namespace {
struct State {
    std::function<DateTime()> source;
    std::optional<int64_t> offset;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

DateTime Clock::UtcNow() {
    // Just the ticks of the source are used; the result is marked Utc whatever kind the source
    // gave.
    if (S().source) return DateTime(S().source().ticks(), DateTime::Kind::Utc);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds divided by 100 are ticks: one second is 1,000,000,000 ns, or 10,000,000 ticks.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(DateTime::kUnixEpochTicks + ticks, DateTime::Kind::Utc);
}

int64_t Clock::LocalOffsetSeconds() {
    if (S().offset) return *S().offset;
    // The zone is asked for the offset at UtcNow, not at the real time, so an injected summer date
    // gets the summer offset.
    const std::time_t t = static_cast<std::time_t>(UtcNow().ToUnixSeconds());
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

DateTime Clock::LocalNow() {
    return DateTime(UtcNow().ticks() + LocalOffsetSeconds() * TimeSpan::TicksPerSecond,
                    DateTime::Kind::Local);
}

void Clock::SetUtcSource(std::function<DateTime()> source) {
    S().source = std::move(source);
}
void Clock::SetLocalOffset(int64_t seconds) {
    S().offset = seconds;
}
void Clock::UseSystemClock() {
    S().source = nullptr;
    S().offset.reset();
}

}  // namespace engine
