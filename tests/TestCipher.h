#pragma once
// The cipher pair the tests give the game and the local server alike.

namespace hexfeast::testing {

inline constexpr const char* TestKey = "0123456789abcdef";
inline constexpr const char* TestIv = "fedcba9876543210";

}  // namespace hexfeast::testing
