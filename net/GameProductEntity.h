#pragma once
// One product of the game-currency shop; its price and content are nested objects.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/ResourceEntity.h"

namespace hexfeast {

struct GameProductEntity {
    std::optional<std::string> productId;
    std::optional<std::string> name;
    ResourceEntity cost;
    ResourceEntity content;
    // 0 while on sale.
    int64_t status = 0;
    // Date texts stay unparsed; the shop parses them.
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    int64_t bonus = 0;
    int64_t event_bonus = 0;

    GameProductEntity() = default;
    explicit GameProductEntity(ReplyValue data);
};

}  // namespace hexfeast
