/*
 * Fills a leaderboard row, building its nested profiles from their own objects.
 */
#include "net/FriendEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

FriendEntity::FriendEntity(ReplyValue data) {
    playerId = ReplyReader::RequiredInt(data, "player_id");
    level = ReplyReader::RequiredInt(data, "level");
    rank = ReplyReader::RequiredInt(data, "rank");
    // Without this object socialProfile stays empty and the row is still built; a missing
    // "game_profile" makes the whole read fail.
    if (const auto o = ReplyReader::OptionalObject(data, "social_profile")) socialProfile.emplace(*o);
    gameProfile = GameProfileEntity(ReplyReader::RequiredObject(data, "game_profile"));
    heartGiveawayDate = ReplyReader::OptionalText(data, "heart_giveaway_date");
    self = ReplyReader::RequiredBool(data, "self");
}

}  // namespace hexfeast
