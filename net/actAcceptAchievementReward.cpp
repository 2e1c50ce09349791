/*
 * Sends the token and the achievement's id, then reads the granted rewards from the reply. Request
 * and response pass the same API constant to their bases.
 */
#include "net/actAcceptAchievementReward.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actAcceptAchievementRewardRequest::actAcceptAchievementRewardRequest(std::optional<std::string> accessToken,
                                                                     std::optional<std::string> processId)
    : BaseRequest(ConstantsDefinition::API_ActAcceptAchievementReward),
      m_accessToken(std::move(accessToken)),
      m_processId(std::move(processId)) {}

void actAcceptAchievementRewardRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    // The wire key is "progress_id" although the member is m_processId; renaming the key to match
    // would change the request.
    out.Field("progress_id", m_processId);
}

actAcceptAchievementRewardResponse::actAcceptAchievementRewardResponse(
    ReplyDocument rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_ActAcceptAchievementReward, std::move(rawdata),
                   std::move(exception)) {
    // On failure rewardList stays none, which differs from an empty list.
    if (hasException()) return;
    const ReplyValue d = data();
    rewardList = ReplyReader::RequiredRecords<RewardEntity>(d, "reward");
}

}  // namespace hexfeast
