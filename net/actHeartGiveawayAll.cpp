/*
 * Writes the access token and a whole list of friend ids in one request; the response keeps just
 * what the base class holds.
 */
#include "net/actHeartGiveawayAll.h"

namespace hexfeast {

actHeartGiveawayAllRequest::actHeartGiveawayAllRequest(std::optional<std::string> accessToken,
                                                       std::vector<int64_t> friendId)
    : BaseRequest(ConstantsDefinition::API_HeartGiveAwayAll),
      m_accessToken(std::move(accessToken)),
      m_friendId(std::move(friendId)) {}

void actHeartGiveawayAllRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    // The key stays singular although the value is a list. The vector goes out as it is, with no
    // filtering of duplicates or check for emptiness here.
    out.Field("friend_id", m_friendId);
}

actHeartGiveawayAllResponse::actHeartGiveawayAllResponse(ReplyDocument rawdata,
                                                         std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_HeartGiveAwayAll, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
