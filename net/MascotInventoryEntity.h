#pragma once
// A mascot and a count of copies. Filled by its readers: the inventory reply ("mascot_id",
// "quantity"), the dessert record ("mascot_id", "qty") and the game set-up screen.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace hexfeast {

struct MascotInventoryEntity {
    std::optional<std::string> mascotId;
    int64_t qty = 0;

    // The send form in request bodies: "res_id" (null when none) then "res_qty".
    nlohmann::ordered_json getDictionary() const;

    bool operator==(const MascotInventoryEntity&) const = default;
};

}  // namespace hexfeast
