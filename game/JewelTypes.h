#pragma once
// The kinds, states and neighbour directions of the board's cells.
#include <cstdint>

namespace hexfeast {

enum class JewelState : int32_t {
    Normal = 0,        // idle; the only state a chain can start on
    Selected = 1,      // part of the chain being drawn
    Disappearing = 2,  // exploded; waiting for its disappearance delay
    Regenerating = 3,  // burst done; waiting to refill
    Combo = 4,         // burst done and kept empty as the combo jewel
    MascotHelp = 5,    // will be recoloured when the help fires
    Hidden = 6,        // burst done and not refilled
};

// 0 to 9 are the ten colours (a colour has only its number); 10 to 12 are the special kinds.
enum class JewelType : int32_t {
    Bomb = 10,
    Wild = 11,
    Time = 12,
};
inline constexpr int kJewelTypeCount = 13;
inline constexpr JewelType JewelColor(int value) {
    return static_cast<JewelType>(value);
}
inline constexpr bool IsSpecialType(JewelType t) {
    return t == JewelType::Bomb || t == JewelType::Wild || t == JewelType::Time;
}

enum class HexDirection : int32_t {
    UpperRight = 0,
    LowerRight = 1,
    UpperLeft = 2,
    LowerLeft = 3,
    Up = 4,
    Down = 5,
    None = 6,  // no geometry; never used
};
inline constexpr int kHexDirectionCount = 6;

}  // namespace hexfeast
