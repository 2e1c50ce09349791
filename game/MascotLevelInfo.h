#pragma once
// A mascot brought into a round at a level, and the copies each level costs (cumulative): level
// L takes the sum over the steps i < L of 1 + i / 2, so 1, 2, 4, 6, 9, 12, 16, 20, 25, 30.
#include <cstdint>
#include <string>
#include <vector>

#include "net/MascotInventoryEntity.h"

namespace hexfeast {

class MascotLevelInfo {
  public:
    static constexpr int MaxLevel = 10;

    std::string mascotId;
    int32_t qty = 0;
    int32_t level = 0;

    // The table value for levels 1..10; 0 for any other level.
    static int32_t LevelToQty(int32_t level);
    // The lowest level whose cost covers qty (0 copies give 1); 0 when qty is negative or above 30.
    static int32_t QtyToLevel(int64_t qty);
    static std::vector<MascotLevelInfo> FromInventory(const std::vector<MascotInventoryEntity>& entries);
};

}  // namespace hexfeast
