/*
 * Fills a prize group, whose required array yields one ResourceEntity per element.
 */
#include "net/GachaSelection.h"

#include "net/ReplyReader.h"

namespace hexfeast {

GachaSelection::GachaSelection(ReplyValue data) {
    name = ReplyReader::OptionalText(data, "name");
    gachaUnit = ReplyReader::RequiredRecords<ResourceEntity>(data, "gacha_unit");
}

}  // namespace hexfeast
