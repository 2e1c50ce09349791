#pragma once
// The dessert being eaten and the mascots hidden in it.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <optional>
#include <string>
#include <vector>

#include "net/MascotInventoryEntity.h"

namespace hexfeast {

struct DessertEntity {
    std::optional<std::string> dessertId;
    // From the required "mascot" array: "mascot_id" (optional) and "qty" (required) per element.
    std::vector<MascotInventoryEntity> mascots;

    DessertEntity() = default;
    explicit DessertEntity(ReplyValue data);
};

}  // namespace hexfeast
