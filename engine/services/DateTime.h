/*
 * Provides two small value types over a signed 64-bit tick count: TimeSpan for a length and
 * DateTime for a point in time. Subtracting two DateTimes gives a TimeSpan, and Add applies one.
 * The arithmetic has no range checks, so callers must keep results within the calendar they
 * expect.
 */
#pragma once
// Dates in the system's stored form: 100 ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian).
// MinValue is ticks 0, which can safely take a day (or any forward span) added.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A signed length of time. Days, Hours, Minutes and Seconds split it into parts, while
// TotalSeconds and TotalDays give the whole length in one unit.
class TimeSpan {
  public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare number cannot be taken for a span without the caller saying that it
    // counts ticks.
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    static constexpr TimeSpan FromSeconds(double s) {
        // The cast cuts toward zero, so anything finer than one tick is lost; 1.5 seconds become
        // 15,000,000 ticks.
        return TimeSpan(static_cast<int64_t>(s * TicksPerSecond));
    }
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(d * TicksPerDay); }

    constexpr int64_t ticks() const { return ticks_; }
    // Whole parts, truncated toward zero (a negative span has negative parts).
    constexpr int64_t Days() const { return ticks_ / TicksPerDay; }
    // The remainder leaves out whole days: a span of 90,000 seconds has Days 1 and Hours 1, not
    // 25.
    constexpr int64_t Hours() const { return (ticks_ / TicksPerHour) % 24; }
    constexpr int64_t Minutes() const { return (ticks_ / TicksPerMinute) % 60; }
    constexpr int64_t Seconds() const { return (ticks_ / TicksPerSecond) % 60; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // Being defaulted, this also supplies the equality operator.
    constexpr auto operator<=>(const TimeSpan&) const = default;

  private:
    int64_t ticks_ = 0;
};

// A point in time with a label telling which clock it belongs to. The label is carried along by
// Date and the Add methods but never changes the ticks, and no method here converts between Utc
// and Local.
class DateTime {
  public:
    enum class Kind { Unspecified, Utc, Local };
    // 1970-01-01 is day 719,162, times 864,000,000,000 ticks per day.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, Kind kind = Kind::Unspecified) : ticks_(ticks), kind_(kind) {}
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              Kind kind = Kind::Unspecified);
    static DateTime FromUnixSeconds(int64_t seconds, Kind kind = Kind::Utc);
    static constexpr DateTime MinValue() { return DateTime(0); }
    // "yyyy-MM-dd HH:mm:ss" or with a 'T'; a fraction after '.' is ignored. Nothing when malformed.
    [[nodiscard]] static std::optional<DateTime> Parse(const std::string& text, Kind kind = Kind::Utc);

    constexpr int64_t ticks() const { return ticks_; }
    constexpr Kind kind() const { return kind_; }
    // Whole seconds; the fraction of a second is dropped by the integer division.
    int64_t ToUnixSeconds() const { return (ticks_ - kUnixEpochTicks) / TimeSpan::TicksPerSecond; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    // 0 = Sunday.
    int dayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    // Midnight of the same day: the ticks past the last full day are taken off.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

    DateTime Add(TimeSpan s) const { return DateTime(ticks_ + s.ticks(), kind_); }
    // Takes fractions of a day, so 0.5 adds 432,000,000,000 ticks, which is twelve hours.
    DateTime AddDays(double d) const {
        return DateTime(ticks_ + static_cast<int64_t>(d * TimeSpan::TicksPerDay), kind_);
    }
    DateTime AddSeconds(double s) const {
        return DateTime(ticks_ + static_cast<int64_t>(s * TimeSpan::TicksPerSecond), kind_);
    }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    // The kind is not compared, so a Utc and a Local value with the same ticks are equal. It is
    // written out because a <=> that is not defaulted supplies no equality.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;

  private:
    void Civil(int& y, int& m, int& d) const;
    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace engine
