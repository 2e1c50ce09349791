/*
 * Turns a reward's expiry text into a time, compares it with the server's clock and formats it for
 * display. Both the check and the label start from ExpiryDate. The check uses ServerNow, while the
 * label shifts the expiry by the two dates of the cached profile reply.
 */
#include "profile/RewardExpiry.h"

#include <chrono>
#include <cstdio>

#include "engine/services/Clock.h"
#include "net/NetworkController.h"

namespace hexfeast::RewardExpiry {

std::optional<DateTime> ExpiryDate(const RewardEntity& reward) {
    if (!reward.expiryDate) return std::nullopt;
    const std::string& text = *reward.expiryDate;
    const auto dot = text.rfind('.');
    return ServerDate::Parse(dot == std::string::npos ? text : text.substr(0, dot));
}

DateTime ServerNow() {
    NetworkController* session = NetworkController::Instance();
    return session ? session->getServerTime() : ServerDate::UtcNow();
}

bool IsUnexpiredReward(const RewardEntity& reward) {
    const auto expiry = ExpiryDate(reward);
    // A reward without a readable expiry counts as unexpired; at the exact moment of expiry it
    // counts as expired.
    return !expiry || ServerNow() < *expiry;
}

std::string ExpiryLabel(const RewardEntity& reward) {
    auto expiry = ExpiryDate(reward);
    if (!expiry) return {};
    NetworkController* session = NetworkController::Instance();
    if (session && session->playerProfileResponse) {
        // If the reply has server 12:05 against local 12:00, the lead is five minutes and an
        // expiry of 15:05 becomes 15:00.
        const auto& profile = *session->playerProfileResponse;
        *expiry -= profile.serverDate - profile.localDate;
    }
    using namespace std::chrono;
    const auto local = *expiry + seconds(engine::Clock::LocalOffsetSeconds());
    // Flooring to the day splits the time into a date and a time of day. Seconds are floored away
    // too, so 14:59:59 reads 02:59.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<minutes>(local - day)};
    int hour = static_cast<int>(clock.hours().count()) % 12;
    // Midnight and noon both leave 0 after the modulo and are shown as 12, so 00:30 reads 12:30.
    if (hour == 0) hour = 12;
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u %02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), hour, static_cast<int>(clock.minutes().count()));
    return text;
}

}  // namespace hexfeast::RewardExpiry
