/*
 * Fills an event from its reply object; both dates are required and parsed here.
 */
#include "net/EventEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

EventEntity::EventEntity(ReplyValue data) {
    eventName = ReplyReader::OptionalText(data, "name");
    eventID = ReplyReader::OptionalText(data, "event_id");
    amplitude = ReplyReader::RequiredInt(data, "amplitude");
    startDate = ReplyReader::RequiredDate(data, "start_date");
    endDate = ReplyReader::RequiredDate(data, "end_date");
    // Only the low 32 bits count: 4294967297 becomes 1, BONUS_GOLD. Numbers without an enumerator
    // are kept.
    effectTypeIndex = EffectTypeFromWire(ReplyReader::RequiredInt(data, "effect_type"));
    entitle = ReplyReader::RequiredBool(data, "entitle");
}

}  // namespace hexfeast
