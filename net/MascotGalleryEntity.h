#pragma once
// An album entry of a mascot; filled by the album reply ("mascot_id", "discover").
#include <optional>
#include <string>

namespace hexfeast {

struct MascotGalleryEntity {
    std::optional<std::string> mascotId;
    bool isUnlock = false;

    bool operator==(const MascotGalleryEntity&) const = default;
};

}  // namespace hexfeast
