/*
 * Maps a resource type to a fixed sprite name and size through a switch, with an empty result for
 * types it does not list.
 */
#include "profile/ResourceIcon.h"

namespace hexfeast {

std::optional<ResourceIcon> ResourceIcon::Of(ResourceEntity::ResourceType type) {
    using Type = ResourceEntity::ResourceType;
    switch (type) {
        case Type::Heart:
            return ResourceIcon{"icon_heart01", 124, 107};
        case Type::Coin:
            return ResourceIcon{"icon_coin_glow01", 140, 140};
        case Type::Gem:
            return ResourceIcon{"icon_gem01", 124, 124};
        case Type::Event_Ticket:
            return ResourceIcon{"inboxIcon03_ticket", 144, 121};
        // Because of this default, the compiler need not warn when a new enum value has no icon.
        default:
            return std::nullopt;
    }
}

}  // namespace hexfeast
