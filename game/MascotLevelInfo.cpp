/*
 * Converts between mascot levels and cumulative copy counts through one ascending table, and uses
 * it to give inventory entries their level.
 */
#include "game/MascotLevelInfo.h"

namespace hexfeast {

namespace {
constexpr int32_t kLevelToQty[MascotLevelInfo::MaxLevel] = {1, 2, 4, 6, 9, 12, 16, 20, 25, 30};
}

int32_t MascotLevelInfo::LevelToQty(int32_t level) {
    return level >= 1 && level <= MaxLevel ? kLevelToQty[level - 1] : 0;
}

int32_t MascotLevelInfo::QtyToLevel(int64_t qty) {
    if (qty < 0) return 0;
    // The ascending order makes the first match the lowest level: 5 copies pass over 1, 2 and 4
    // and stop at 6, giving level 4.
    for (int32_t level = 1; level <= MaxLevel; ++level)
        if (kLevelToQty[level - 1] >= qty) return level;
    return 0;
}

std::vector<MascotLevelInfo> MascotLevelInfo::FromInventory(
    const std::vector<MascotInventoryEntity>& entries) {
    std::vector<MascotLevelInfo> out;
    out.reserve(entries.size());
    for (const MascotInventoryEntity& e : entries) {
        const auto qty = static_cast<int32_t>(e.qty);
        // An entry without a mascot id is kept, with an empty id.
        out.push_back({e.mascotId.value_or(""), qty, QtyToLevel(qty)});
    }
    return out;
}

}  // namespace hexfeast
