#pragma once
// A dessert in storage and how many copies; filled by the inventory reply ("dessert_id",
// "quantity").
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace hexfeast {

struct DessertInventoryEntity {
    std::optional<std::string> dessertId;
    int64_t qty = 0;

    // "dessert_id" then "qty".
    nlohmann::ordered_json getDictionary() const;

    bool operator==(const DessertInventoryEntity&) const = default;
};

}  // namespace hexfeast
