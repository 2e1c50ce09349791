/*
 * Fills a prize pool, with each element of its two required arrays becoming a GachaCombo or a
 * GachaSelection.
 */
#include "net/GachaPoolEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

GachaPoolEntity::GachaPoolEntity(ReplyValue data) {
    poolID = ReplyReader::OptionalText(data, "pool_id");
    name = ReplyReader::OptionalText(data, "name");
    comboList = ReplyReader::RequiredRecords<GachaCombo>(data, "gacha_combo");
    groupList = ReplyReader::RequiredRecords<GachaSelection>(data, "gacha_selection");
}

}  // namespace hexfeast
