#pragma once
// The currency of a price shown in a confirmation.
#include <cstdint>

namespace hexfeast {

enum class CurrencyType : int32_t { Heart = 0, Coin = 1, Gem = 2, EventTicket = 1000 };

}  // namespace hexfeast
