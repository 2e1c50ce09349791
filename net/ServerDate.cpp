/*
 * Turns the server's date texts into UTC time points and supplies the current time from a
 * replaceable clock. Parse walks the text with one shared position: Number and Expect each check
 * the next piece and step past it, and the first mismatch ends the parse with none.
 */
#include "net/ServerDate.h"

#include <utility>

namespace hexfeast {

namespace {

// A function-local static is built on first use, so the clock can be set during start-up whatever
// the initialisation order.
std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Number(std::string_view text, std::size_t& pos, std::size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The position moves only once every digit has passed, so a failed read leaves it unchanged.
    pos += digits;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime ServerDate::MinValue() {
    using namespace std::chrono;
    return DateTime(sys_days(year{1} / January / 1));
}

std::optional<DateTime> ServerDate::Parse(std::string_view text) {
    using namespace std::chrono;
    // Cutting at the dot also removes a "Z" behind the fraction: "2024-05-06 07:08:09.25Z" becomes
    // "2024-05-06 07:08:09".
    const auto dot = text.find('.');
    if (dot != std::string_view::npos) text = text.substr(0, dot);
    if (!text.empty() && text.back() == 'Z') text.remove_suffix(1);

    std::size_t pos = 0;
    const auto y = Number(text, pos, 4);
    if (!y || !Expect(text, pos, '-')) return std::nullopt;
    const auto mo = Number(text, pos, 2);
    if (!mo || !Expect(text, pos, '-')) return std::nullopt;
    const auto d = Number(text, pos, 2);
    if (!d) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // ok() rejects dates such as 30 February but accepts year 0, hence the separate test that
    // keeps results at or above MinValue.
    if (*y < 1 || !date.ok()) return std::nullopt;

    int h = 0, mi = 0, s = 0;
    if (pos < text.size()) {
        if (!Expect(text, pos, ' ') && !Expect(text, pos, 'T')) return std::nullopt;
        const auto hh = Number(text, pos, 2);
        if (!hh || !Expect(text, pos, ':')) return std::nullopt;
        const auto mm = Number(text, pos, 2);
        if (!mm) return std::nullopt;
        h = *hh;
        mi = *mm;
        if (pos < text.size()) {
            if (!Expect(text, pos, ':')) return std::nullopt;
            const auto ss = Number(text, pos, 2);
            if (!ss) return std::nullopt;
            s = *ss;
        }
        // Leftover text fails here, as do 24:00 and a leap second written as 60.
        if (pos != text.size() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    }
    return DateTime(sys_days(date)) + hours(h) + minutes(mi) + seconds(s);
}

DateTime ServerDate::UtcNow() {
    if (Clock()) return Clock()();
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

void ServerDate::SetUtcClock(std::function<DateTime()> clock) {
    Clock() = std::move(clock);
}

}  // namespace hexfeast
