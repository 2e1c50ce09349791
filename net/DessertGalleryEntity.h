#pragma once
// An album entry of a dessert; filled by the album reply ("dessert_id", "discover").
#include <optional>
#include <string>

namespace hexfeast {

struct DessertGalleryEntity {
    std::optional<std::string> dessertId;
    bool isUnlock = false;

    bool operator==(const DessertGalleryEntity&) const = default;
};

}  // namespace hexfeast
