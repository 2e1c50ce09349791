#pragma once
// One product of the real-money shop; unlike a game product it carries its resource
// inline ("res_type", "res_id", "res_qty") and keeps the type as a plain integer.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct IapProductEntity {
    int64_t resourceType = 0;
    std::optional<std::string> resourceId;
    int64_t resourceQty = 0;
    std::optional<std::string> productId;
    std::optional<std::string> name;
    int64_t status = 0;
    int64_t platform = 0;
    std::optional<std::string> skuId;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    int64_t bonus = 0;
    int64_t event_bonus = 0;

    IapProductEntity() = default;
    explicit IapProductEntity(ReplyValue data);
};

}  // namespace hexfeast
