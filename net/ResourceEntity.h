#pragma once
// One reward or price item: a kind, an optional mascot or dessert id, and an amount.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace hexfeast {

struct ResourceEntity {
    // Values as the server sends them; a value outside the table is kept as its number.
    enum class ResourceType : int32_t {
        Heart = 0,
        Coin = 1,
        Gem = 2,
        Mascot = 3,
        Dessert = 4,
        Event_Ticket = 1000
    };

    ResourceType resourceType = ResourceType::Heart;
    std::optional<std::string> resourceId;
    int64_t resourceQuantity = 0;

    ResourceEntity() = default;
    // From one object with "res_type", optional "res_id" and "res_qty".
    explicit ResourceEntity(ReplyValue data);

    // The low 32 bits of a number read from the wire.
    static ResourceType TypeFromWire(int64_t value);

    bool operator==(const ResourceEntity&) const = default;
};

}  // namespace hexfeast
