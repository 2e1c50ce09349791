#pragma once
// When inbox rewards expire, measured on the server's clock (the cached profile reply's server
// time moved on by the device's clock), and how the expiry reads on the device.
#include <optional>
#include <string>

#include "net/RewardEntity.h"
#include "net/ServerDate.h"

namespace hexfeast::RewardExpiry {

// The expiry text cut before its last "." (the fraction of a second), read as UTC; a text
// without "." is read whole. None when it does not read as a date.
std::optional<DateTime> ExpiryDate(const RewardEntity& reward);
// The server's clock now.
DateTime ServerNow();
// Strictly before its expiry on the server's clock. A reward whose expiry cannot be read is kept:
// the server decides when it is gone.
bool IsUnexpiredReward(const RewardEntity& reward);
// "M/d hh:mm" in the device's time zone (12-hour clock, two digits, no AM/PM), after taking off
// the server's lead over the device; empty when the expiry cannot be read.
std::string ExpiryLabel(const RewardEntity& reward);

}  // namespace hexfeast::RewardExpiry
