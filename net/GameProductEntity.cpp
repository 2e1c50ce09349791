/*
 * Fills a shop product, building price and content from two nested objects of the same form.
 */
#include "net/GameProductEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

GameProductEntity::GameProductEntity(ReplyValue data) {
    productId = ReplyReader::OptionalText(data, "product_id");
    name = ReplyReader::OptionalText(data, "name");
    cost = ResourceEntity(ReplyReader::RequiredObject(data, "cost"));
    content = ResourceEntity(ReplyReader::RequiredObject(data, "content"));
    status = ReplyReader::RequiredInt(data, "status");
    // Optional and kept as text, so a product without dates is still read and a malformed date
    // does not fail here.
    startDate = ReplyReader::OptionalText(data, "start_date");
    endDate = ReplyReader::OptionalText(data, "end_date");
    bonus = ReplyReader::RequiredInt(data, "bonus");
    event_bonus = ReplyReader::RequiredInt(data, "event_bonus");
}

}  // namespace hexfeast
