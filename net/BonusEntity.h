#pragma once
// One bonus: an event bonus of a round, or a score or coin bonus of a result.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct BonusEntity {
    std::optional<std::string> bonusID;
    // The source: 0 mascot, 1 level, 2 video, 3 coin bonus.
    int64_t bonusType = 0;
    // An EffectType code; 5 lengthens a round by amplitude seconds.
    int64_t effectType = 0;
    int64_t amplitude = 0;
    // The amount the bonus added to the score or coins.
    int64_t bonus = 0;

    BonusEntity() = default;
    explicit BonusEntity(ReplyValue data);
};

}  // namespace hexfeast
