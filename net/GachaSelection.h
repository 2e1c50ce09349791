#pragma once
// One prize group of a draw pool.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/ResourceEntity.h"

namespace hexfeast {

struct GachaSelection {
    std::optional<std::string> name;
    std::vector<ResourceEntity> gachaUnit;

    GachaSelection() = default;
    explicit GachaSelection(ReplyValue data);
};

}  // namespace hexfeast
