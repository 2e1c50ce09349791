#include "net/actRewardAccept.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actRewardAcceptRequest::actRewardAcceptRequest(std::optional<std::string> accessToken,
                                               std::optional<std::string> rewardId)
    : BaseRequest(ConstantsDefinition::API_RewardAccept),
      m_accessToken(std::move(accessToken)),
      m_rewardId(std::move(rewardId)) {}

void actRewardAcceptRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("reward_id", m_rewardId);
}

actRewardAcceptResponse::actRewardAcceptResponse(ReplyDocument rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RewardAccept, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    const ReplyValue rewardResult = ReplyReader::RequiredObject(d, "reward_result");
    resoureList = ReplyReader::RequiredRecords<ResourceEntity>(rewardResult, "resource");
}

}  // namespace hexfeast
