#pragma once
// One mascot's skill strength for every level.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hexfeast {

struct MascotSkillInfoEntity {
    std::optional<std::string> mascotID;
    // Element i is the strength at mascot level i + 1; from "amplitude" of the first element
    // of the required "skill" array (further elements are ignored).
    std::vector<int64_t> effectValue;

    MascotSkillInfoEntity() = default;
    explicit MascotSkillInfoEntity(ReplyValue data);
};

}  // namespace hexfeast
