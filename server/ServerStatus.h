#pragma once
// The failure codes this server answers with in the envelope's "status". The client shows each
// as the localisation entry keyed by its decimal value; 11000 and 20004 are left out on purpose,
// since the client turns those into a forced reload.
#include <cstdint>

namespace hexfeast::server {

enum class ServerStatus : std::int64_t {
    Ok = 0,
    InternalError = 10000,
    BadRequestBody = 10001,   // not Base64, does not decrypt, or not a JSON object
    RequestMismatch = 10002,  // keys, order or JSON types differ from the action's request record
    InvalidAccessToken = 10003,
    UnknownRefreshId = 10004,
    NotEnoughHearts = 21001,
    NotEnoughCoins = 21002,
    NotEnoughGems = 21003,
    NotEnoughMascots = 21004,
    UnknownItem = 22001,
    DessertNotOwned = 22002,
    NoDessertInProgress = 22003,
    RewardUnavailable = 22004,
    AchievementNotReady = 22005,
    PriceChanged = 22006,
    InvalidGameResult = 22007,
    NoGameInProgress = 22008,
    AlreadyRaised = 22009,
    HeartAlreadyGiven = 23001,
    NotAFriend = 23002,
    ShareNotEntitled = 23003,
    ReceiptInvalid = 24001,
    NoOpenOrder = 24002,
    // A draw sent with a discount that no longer applies: the client refreshes its pools.
    DrawPriceChanged = 27005,
};

}  // namespace hexfeast::server
