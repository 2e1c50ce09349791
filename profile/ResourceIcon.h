#pragma once
// The icon of a reward by its resource type, as the inbox and the achievements show it.
#include <optional>
#include <string>

#include "net/ResourceEntity.h"

namespace hexfeast {

struct ResourceIcon {
    std::string sprite;
    // The inbox's size for the icon, in interface units.
    int width = 0;
    int height = 0;

    // None for the types without an icon of their own (the row keeps its template's).
    static std::optional<ResourceIcon> Of(ResourceEntity::ResourceType type);
};

}  // namespace hexfeast
