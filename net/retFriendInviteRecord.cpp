#include "net/retFriendInviteRecord.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retFriendInviteRecordRequest::retFriendInviteRecordRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetFriendInviteRecord), m_accessToken(std::move(accessToken)) {}

void retFriendInviteRecordRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retFriendInviteRecordResponse::retFriendInviteRecordResponse(ReplyDocument rawdata,
                                                             std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetFriendInviteRecord, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    recordList = ReplyReader::RequiredRecords<InviteRecordEntity>(d, "friend_invite_record");
}

}  // namespace hexfeast
