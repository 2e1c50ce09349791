/*
 * Fills an event reward from one flat reply object, where the type and quantity are required and
 * both ids may be absent.
 */
#include "net/EventRewardEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

EventRewardEntity::EventRewardEntity(ReplyValue data) {
    eventId = ReplyReader::OptionalText(data, "eventId");
    resType = ResourceEntity::TypeFromWire(ReplyReader::RequiredInt(data, "res_type"));
    resId = ReplyReader::OptionalText(data, "res_id");
    res_qty = ReplyReader::RequiredInt(data, "res_qty");
}

}  // namespace hexfeast
