/*
 * Builds an invitation record from one reply object, reading both dates and the receiver as
 * optional text.
 */
#include "net/InviteRecordEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

InviteRecordEntity::InviteRecordEntity(ReplyValue data) {
    startDate = ReplyReader::OptionalText(data, "start_date");
    endDate = ReplyReader::OptionalText(data, "end_date");
    receiver = ReplyReader::OptionalText(data, "receiver");
}

}  // namespace hexfeast
