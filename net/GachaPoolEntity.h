#pragma once
// One prize pool with its ways to draw and its prize groups.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/GachaCombo.h"
#include "net/GachaSelection.h"

namespace hexfeast {

struct GachaPoolEntity {
    std::optional<std::string> poolID;
    std::optional<std::string> name;
    std::vector<GachaCombo> comboList;
    std::vector<GachaSelection> groupList;

    GachaPoolEntity() = default;
    explicit GachaPoolEntity(ReplyValue data);
};

}  // namespace hexfeast
