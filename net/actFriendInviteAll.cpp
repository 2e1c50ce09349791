/*
 * Sends a list of Facebook ids in one request and reads back the granted resources and a count,
 * both nested in the friend_invite_result object.
 */
#include "net/actFriendInviteAll.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actFriendInviteAllRequest::actFriendInviteAllRequest(std::optional<std::string> accessToken,
                                                     std::vector<std::string> facebookId)
    : BaseRequest(ConstantsDefinition::API_FriendInviteAll),
      m_accessToken(std::move(accessToken)),
      m_facebookId(std::move(facebookId)) {}

void actFriendInviteAllRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("facebook_id", m_facebookId);
}

actFriendInviteAllResponse::actFriendInviteAllResponse(ReplyDocument rawdata,
                                                       std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_FriendInviteAll, std::move(rawdata), std::move(exception)) {
    // On a failed call resoureList stays nullopt and count stays 0, their initial values.
    if (hasException()) return;
    const ReplyValue d = data();
    // The resource and count keys are looked up inside this object and not at the top level of the
    // data.
    const ReplyValue friendInviteResult = ReplyReader::RequiredObject(d, "friend_invite_result");
    resoureList = ReplyReader::RequiredRecords<ResourceEntity>(friendInviteResult, "resource");
    count = ReplyReader::RequiredInt(friendInviteResult, "count");
}

}  // namespace hexfeast
