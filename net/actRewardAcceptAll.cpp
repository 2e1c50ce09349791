#include "net/actRewardAcceptAll.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actRewardAcceptAllRequest::actRewardAcceptAllRequest(std::optional<std::string> accessToken,
                                                     std::vector<RewardEntity> rewards)
    : BaseRequest(ConstantsDefinition::API_RewardAcceptAll),
      m_accessToken(std::move(accessToken)),
      m_rewards(std::move(rewards)) {}

void actRewardAcceptAllRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Key("reward_id").BeginArray();
    for (const RewardEntity& reward : m_rewards) out.OptionalText(reward.rewardId);
    out.EndArray();
}

actRewardAcceptAllResponse::actRewardAcceptAllResponse(ReplyDocument rawdata,
                                                       std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RewardAcceptAll, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    const ReplyValue rewardResult = ReplyReader::RequiredObject(d, "reward_result");
    resoureList = ReplyReader::RequiredRecords<ResourceEntity>(rewardResult, "resource");
}

}  // namespace hexfeast
