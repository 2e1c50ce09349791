#pragma once
// One row of the friends leaderboard; the player's own row is among them.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/GameProfileEntity.h"
#include "net/SocialProfileEntity.h"

namespace hexfeast {

struct FriendEntity {
    int64_t playerId = 0;
    int64_t level = 0;
    int64_t rank = 0;
    std::optional<SocialProfileEntity> socialProfile;
    // Sent as "game_profile" here, as "game_stat" in the player record.
    GameProfileEntity gameProfile;
    // None or empty: a heart may be given now.
    std::optional<std::string> heartGiveawayDate;
    bool self = false;

    FriendEntity() = default;
    explicit FriendEntity(ReplyValue data);
};

}  // namespace hexfeast
