/*
 * Turns a mascot and its count into an ordered JSON object, whose keys keep their insertion order.
 */
#include "net/MascotInventoryEntity.h"

namespace hexfeast {

nlohmann::ordered_json MascotInventoryEntity::getDictionary() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["res_id"] = mascotId ? nlohmann::ordered_json(*mascotId) : nlohmann::ordered_json(nullptr);
    json["res_qty"] = qty;
    return json;
}

}  // namespace hexfeast
