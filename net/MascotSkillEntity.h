#pragma once
// The skill that one mascot brings into a round.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct MascotSkillEntity {
    std::optional<std::string> mascotID;
    // 0 extra seconds, 1 score percent, 2 coin percent, 3 experience factor.
    int64_t skillType = 0;
    int64_t level = 0;
    int64_t amplitude = 0;

    MascotSkillEntity() = default;
    explicit MascotSkillEntity(ReplyValue data);
};

}  // namespace hexfeast
