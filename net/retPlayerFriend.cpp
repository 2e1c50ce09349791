/*
 * Writes the token and the Facebook ids into the request, and reads the reply into the friend list
 * and the reset date. The base class takes over the document first, so the response constructor
 * reads it back through data().
 */
#include "net/retPlayerFriend.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retPlayerFriendRequest::retPlayerFriendRequest(std::optional<std::string> accessToken,
                                               std::vector<std::string> facebookId)
    : BaseRequest(ConstantsDefinition::API_RetPlayerFriend),
      m_accessToken(std::move(accessToken)),
      m_facebookId(std::move(facebookId)) {}

void retPlayerFriendRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("facebook_id", m_facebookId);
}

retPlayerFriendResponse::retPlayerFriendResponse(ReplyDocument rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetPlayerFriend, std::move(rawdata), std::move(exception)) {
    // After an exception both fields stay without a value and the document is not read.
    if (hasException()) return;
    const ReplyValue d = data();
    friendList = ReplyReader::RequiredRecords<FriendEntity>(d, "friend");
    rankResetDate = ReplyReader::OptionalText(d, "rank_reset_date");
}

}  // namespace hexfeast
