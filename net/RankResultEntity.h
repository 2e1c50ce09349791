/*
 * A plain value holder: the default state is zeros, false and no reward, and the explicit
 * constructor overwrites the required fields while leaving the reward empty if the reply has none.
 */
#pragma once
// The player's result of the last weekly ranking.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/ResourceEntity.h"

namespace hexfeast {

struct RankResultEntity {
    int64_t playerId = 0;
    int64_t rank = 0;
    bool canGetReward = false;
    bool canGetConsolation = false;
    std::optional<ResourceEntity> resourceEntity;
    bool eligible = false;
    bool enoughFriend = false;

    RankResultEntity() = default;
    explicit RankResultEntity(ReplyValue data);
};

}  // namespace hexfeast
