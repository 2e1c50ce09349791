#pragma once
// One achievement of the player with its progress. "progressId", "achievementId" and
// "objectiveType" are camel case on the wire, the other keys snake case.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/ResourceEntity.h"

namespace hexfeast {

struct AchievementEntity {
    std::optional<std::string> progressId;
    std::optional<std::string> achievementId;
    std::vector<ResourceEntity> rewardList;
    int64_t objectiveType = 0;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    int64_t progress = 0;
    bool complete = false;
    std::optional<std::string> completeDate;
    bool accept = false;
    // 0 when the server leaves it out.
    int64_t requireQty = 0;

    AchievementEntity() = default;
    explicit AchievementEntity(ReplyValue data);
};

}  // namespace hexfeast
