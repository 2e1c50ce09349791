#pragma once
// The player's account state.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/DessertEntity.h"
#include "net/GameProfileEntity.h"
#include "net/ServerDate.h"
#include "net/SocialProfileEntity.h"

namespace hexfeast {

struct PlayerEntity {
    int64_t status = 0;
    int64_t level = 0;
    int64_t exp = 0;
    int64_t gold = 0;
    int64_t gem = 0;
    int64_t expTotal = 0;
    int64_t playerId = 0;
    int64_t heart = 0;
    bool isUnlimitedHeart = false;
    // Seconds to recover one heart.
    int64_t heartCoverTime = 0;
    // Heart recovery counts from here; the smallest date when none runs.
    DateTime usageDate = ServerDate::MinValue();
    std::optional<SocialProfileEntity> socialProfile;
    // Sent as "game_stat" here, as "game_profile" in a friend row.
    std::optional<GameProfileEntity> gameProfile;
    std::optional<DessertEntity> currentDessert;

    PlayerEntity() = default;
    explicit PlayerEntity(ReplyValue data);
};

}  // namespace hexfeast
