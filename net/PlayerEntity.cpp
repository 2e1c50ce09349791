/*
 * Builds the account state from one reply object: the plain numbers first, then the heart values,
 * then the optional sub-objects, which construct their own entities.
 */
#include "net/PlayerEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

PlayerEntity::PlayerEntity(ReplyValue data) {
    status = ReplyReader::RequiredInt(data, "status");
    level = ReplyReader::RequiredInt(data, "level");
    exp = ReplyReader::RequiredInt(data, "exp");
    gold = ReplyReader::RequiredInt(data, "gold");
    gem = ReplyReader::RequiredInt(data, "gem");
    expTotal = ReplyReader::RequiredInt(data, "exp_total");
    playerId = ReplyReader::RequiredInt(data, "player_id");
    // Hearts arrive in a nested object but are stored flat in this struct, so the next four reads
    // use heartProfile instead of data.
    const ReplyValue heartProfile = ReplyReader::RequiredObject(data, "heart_profile");
    heart = ReplyReader::RequiredInt(heartProfile, "heart");
    isUnlimitedHeart = ReplyReader::RequiredBool(heartProfile, "unlimited");
    heartCoverTime = ReplyReader::RequiredInt(heartProfile, "recover_time");
    usageDate = ReplyReader::OptionalDate(heartProfile, "usage_date");
    // An absent sub-object leaves its optional empty, so callers must test it before use.
    if (const auto o = ReplyReader::OptionalObject(data, "social_profile")) socialProfile.emplace(*o);
    if (const auto o = ReplyReader::OptionalObject(data, "game_stat")) gameProfile.emplace(*o);
    if (const auto o = ReplyReader::OptionalObject(data, "dessert_enjoy_profile")) currentDessert.emplace(*o);
}

}  // namespace hexfeast
