/*
 * Fills a notice from one reply object, reading its five members, dates included, as optional text
 * under their wire names.
 */
#include "net/NoticeEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

NoticeEntity::NoticeEntity(ReplyValue data) {
    eventName = ReplyReader::OptionalText(data, "name");
    coverImageLink = ReplyReader::OptionalText(data, "cover_image_link");
    contentLink = ReplyReader::OptionalText(data, "content_link");
    startDate = ReplyReader::OptionalText(data, "start_date");
    endDate = ReplyReader::OptionalText(data, "end_date");
}

}  // namespace hexfeast
