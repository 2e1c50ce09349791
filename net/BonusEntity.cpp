/*
 * Fills a bonus record from one reply object, where only the id may be absent and the four numbers
 * are required.
 */
#include "net/BonusEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

BonusEntity::BonusEntity(ReplyValue data) {
    bonusID = ReplyReader::OptionalText(data, "bonus_id");
    bonusType = ReplyReader::RequiredInt(data, "bonus_type");
    effectType = ReplyReader::RequiredInt(data, "effect_type");
    amplitude = ReplyReader::RequiredInt(data, "amplitude");
    bonus = ReplyReader::RequiredInt(data, "bonus");
}

}  // namespace hexfeast
