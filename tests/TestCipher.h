#pragma once
// The cipher pair the tests give the game and the local server alike.
#include "engine/storage/Config.h"

namespace hexfeast::testing {

inline constexpr const char* TestKey = "0123456789abcdef";
inline constexpr const char* TestIv = "fedcba9876543210";

// The pair as the game's cipher setting.
inline void UseTestCipher() {
    auto& config = engine::Config::Instance();
    config.Set("cipher.key", TestKey);
    config.Set("cipher.iv", TestIv);
}

}  // namespace hexfeast::testing
