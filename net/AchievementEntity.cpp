/*
 * Fills an achievement record from one reply object; ids, dates and the required quantity may be
 * left out, while the other fields are read as required.
 */
#include "net/AchievementEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

AchievementEntity::AchievementEntity(ReplyValue data) {
    progressId = ReplyReader::OptionalText(data, "progressId");
    achievementId = ReplyReader::OptionalText(data, "achievementId");
    rewardList = ReplyReader::RequiredRecords<ResourceEntity>(data, "reward");
    objectiveType = ReplyReader::RequiredInt(data, "objectiveType");
    // Dates stay as the text received; nothing here parses them.
    startDate = ReplyReader::OptionalText(data, "start_date");
    endDate = ReplyReader::OptionalText(data, "end_date");
    progress = ReplyReader::RequiredInt(data, "progress");
    complete = ReplyReader::RequiredBool(data, "complete");
    completeDate = ReplyReader::OptionalText(data, "complete_date");
    accept = ReplyReader::RequiredBool(data, "accept");
    // A missing quantity and a sent 0 look the same afterwards.
    requireQty = ReplyReader::OptionalInt(data, "require_qty", 0);
}

}  // namespace hexfeast
