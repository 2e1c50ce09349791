/*
 * Turns a stored dessert into an ordered JSON object.
 */
#include "net/DessertInventoryEntity.h"

namespace hexfeast {

nlohmann::ordered_json DessertInventoryEntity::getDictionary() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // A missing id is written as null, so the key is present either way.
    json["dessert_id"] = dessertId ? nlohmann::ordered_json(*dessertId) : nlohmann::ordered_json(nullptr);
    json["qty"] = qty;
    return json;
}

}  // namespace hexfeast
