#pragma once
// One way to draw from a pool: a price and a number of draws. The price is not a nested object:
// the combo object carries "res_type", "res_id" and "res_qty" beside its own keys.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>

#include "net/ResourceEntity.h"

namespace hexfeast {

struct GachaCombo {
    std::optional<std::string> comboId;
    std::optional<std::string> name;
    int64_t drawCount = 0;
    // Coin or gem, and the list price.
    ResourceEntity cost;
    // Taken off the list price by a running event; sent back by the draw request.
    int64_t eventDiscount = 0;

    GachaCombo() = default;
    explicit GachaCombo(ReplyValue data);
};

}  // namespace hexfeast
