#include "net/RewardEntity.h"

#include "net/ReplyReader.h"

namespace hexfeast {

namespace {

const nlohmann::json& ResourceObject(const nlohmann::json& data) {
    const nlohmann::json* nested = ReplyReader::OptionalObject(data, "gameResource");
    return nested ? *nested : data;
}

}  // namespace

RewardEntity::RewardEntity(const nlohmann::json& data)
    : resourceEntity(ResourceObject(data)),
      rewardId(ReplyReader::OptionalText(data, "reward_id")),
      description(ReplyReader::OptionalText(data, "description")),
      expiryDate(ReplyReader::OptionalText(data, "expiry_date")) {}

}  // namespace hexfeast
