#pragma once
#include <cstdint>

namespace hexfeast {

// The kind of effect of a server event or event bonus. Values outside the table are kept.
enum class EffectType : int32_t {
    BONUS_SCORE = 0,
    BONUS_GOLD = 1,
    GACHA_DISCOUNT_GOLD = 2,
    GACHA_DISCOUNT_GEM = 3,
    HEART_RECOVER = 4,
    GAME_TIME = 5,
    IAP_GEM = 6,
    RACE_EVENT = 1000,
    RANK_EVENT = 1001,
    CUSTOM_EVENT = 9999,
};

// The low 32 bits of a number read from the wire.
inline EffectType EffectTypeFromWire(int64_t value) {
    return static_cast<EffectType>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))));
}

}  // namespace hexfeast
