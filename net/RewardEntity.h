#pragma once
// One inbox or achievement reward: a resource with an id, a description and an expiry.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <optional>
#include <string>

#include "net/ResourceEntity.h"

namespace hexfeast {

struct RewardEntity {
    ResourceEntity resourceEntity;
    std::optional<std::string> rewardId;
    std::optional<std::string> description;
    // The server's own text form, unparsed.
    std::optional<std::string> expiryDate;

    RewardEntity() = default;
    // The resource sits in "gameResource", or, when that is absent, in the reward object itself.
    explicit RewardEntity(ReplyValue data);

    bool operator==(const RewardEntity&) const = default;
};

}  // namespace hexfeast
