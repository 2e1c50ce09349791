#include "net/actRewardAcceptAll.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actRewardAcceptAllRequest::actRewardAcceptAllRequest(std::optional<std::string> accessToken,
                                                     std::vector<RewardEntity> rewards)
    : BaseRequest(ConstantsDefinition::API_RewardAcceptAll),
      m_accessToken(std::move(accessToken)),
      m_rewards(std::move(rewards)) {}

nlohmann::ordered_json actRewardAcceptAllRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["reward_id"] = nlohmann::ordered_json::array();
    for (const RewardEntity& reward : m_rewards) body["reward_id"].push_back(TextValue(reward.rewardId));
    return body;
}

actRewardAcceptAllResponse::actRewardAcceptAllResponse(nlohmann::json rawdata,
                                                       std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RewardAcceptAll, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    const nlohmann::json& rewardResult = ReplyReader::RequiredObject(d, "reward_result");
    resoureList = ReplyReader::RequiredRecords<ResourceEntity>(rewardResult, "resource");
}

}  // namespace hexfeast
