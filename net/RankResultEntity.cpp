/*
 * Fills the record key by key. A required key that is missing, null or of another type throws
 * ReplyFormatError, so no half-read record comes out.
 */
#include "net/RankResultEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

RankResultEntity::RankResultEntity(ReplyValue data) {
    playerId = ReplyReader::RequiredInt(data, "player_id");
    rank = ReplyReader::RequiredInt(data, "rank");
    canGetReward = ReplyReader::RequiredBool(data, "can_get_reward");
    canGetConsolation = ReplyReader::RequiredBool(data, "can_get_consolation");
    // Only an absent or null reward leaves this empty; a non-object throws.
    if (const auto o = ReplyReader::OptionalObject(data, "reward")) resourceEntity.emplace(*o);
    eligible = ReplyReader::RequiredBool(data, "eligible");
    enoughFriend = ReplyReader::RequiredBool(data, "enough_friend");
}

}  // namespace hexfeast
