/*
 * Writes the access token and one friend's Facebook id; the response passes its arguments to the
 * base and parses nothing.
 */
#include "net/actFriendInvite.h"

namespace hexfeast {

actFriendInviteRequest::actFriendInviteRequest(std::optional<std::string> accessToken,
                                               std::optional<std::string> fbId)
    : BaseRequest(ConstantsDefinition::API_FriendInvite),
      m_accessToken(std::move(accessToken)),
      m_facebookId(std::move(fbId)) {}

void actFriendInviteRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    // A single value here, whereas actFriendInviteAll writes a list under the same key.
    out.Field("facebook_id", m_facebookId);
}

actFriendInviteResponse::actFriendInviteResponse(ReplyDocument rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_FriendInvite, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
