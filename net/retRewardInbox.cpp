/*
 * Writes the access token and reads the reply's "reward" array into records. The response is
 * complete once its constructor returns; after an exception it returns early and rewardList keeps
 * no value, which differs from an inbox with no rewards.
 */
#include "net/retRewardInbox.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retRewardInboxRequest::retRewardInboxRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetRewardInbox), m_accessToken(std::move(accessToken)) {}

void retRewardInboxRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retRewardInboxResponse::retRewardInboxResponse(ReplyDocument rawdata,
                                               std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetRewardInbox, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    rewardList = ReplyReader::RequiredRecords<RewardEntity>(d, "reward");
}

}  // namespace hexfeast
