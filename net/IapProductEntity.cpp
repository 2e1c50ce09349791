/*
 * Fills a real-money product from one flat object, with the resource keys beside the product's
 * own.
 */
#include "net/IapProductEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

IapProductEntity::IapProductEntity(ReplyValue data) {
    // Stored as the full 64-bit number, without the conversion to ResourceType that
    // EventRewardEntity applies to the same key.
    resourceType = ReplyReader::RequiredInt(data, "res_type");
    resourceId = ReplyReader::OptionalText(data, "res_id");
    resourceQty = ReplyReader::RequiredInt(data, "res_qty");
    productId = ReplyReader::OptionalText(data, "product_id");
    name = ReplyReader::OptionalText(data, "name");
    status = ReplyReader::RequiredInt(data, "status");
    platform = ReplyReader::RequiredInt(data, "platform");
    skuId = ReplyReader::OptionalText(data, "sku_id");
    // Both dates may be absent and are stored unparsed.
    startDate = ReplyReader::OptionalText(data, "start_date");
    endDate = ReplyReader::OptionalText(data, "end_date");
    bonus = ReplyReader::RequiredInt(data, "bonus");
    event_bonus = ReplyReader::RequiredInt(data, "event_bonus");
}

}  // namespace hexfeast
