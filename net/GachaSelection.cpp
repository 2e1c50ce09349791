#include "net/GachaSelection.h"

#include "net/ReplyReader.h"

namespace hexfeast {

GachaSelection::GachaSelection(const nlohmann::json& data) {
    name = ReplyReader::OptionalText(data, "name");
    gachaUnit = ReplyReader::RequiredRecords<ResourceEntity>(data, "gacha_unit");
}

}  // namespace hexfeast
