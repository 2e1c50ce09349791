/*
 * Builds a reward from one reply object, taking the resource from its own place and the three
 * optional texts from the outer object.
 */
#include "net/RewardEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

namespace {

ReplyValue ResourceObject(ReplyValue data) {
    const std::optional<ReplyValue> nested = ReplyReader::OptionalObject(data, "gameResource");
    // Falling back to data lets flat rewards, with "res_type" beside "reward_id", read alike.
    return nested ? *nested : data;
}

}  // namespace

RewardEntity::RewardEntity(ReplyValue data)
    : resourceEntity(ResourceObject(data)),
      rewardId(ReplyReader::OptionalText(data, "reward_id")),
      description(ReplyReader::OptionalText(data, "description")),
      expiryDate(ReplyReader::OptionalText(data, "expiry_date")) {}

}  // namespace hexfeast
