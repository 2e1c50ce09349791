#pragma once
// One reward that a running event gives for a finished game.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/ResourceEntity.h"

namespace hexfeast {

struct EventRewardEntity {
    // Written in mixed case on the wire, unlike the other keys.
    std::optional<std::string> eventId;
    ResourceEntity::ResourceType resType = ResourceEntity::ResourceType::Heart;
    std::optional<std::string> resId;
    int64_t res_qty = 0;

    EventRewardEntity() = default;
    explicit EventRewardEntity(ReplyValue data);
};

}  // namespace hexfeast
