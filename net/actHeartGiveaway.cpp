/*
 * Writes the access token and one numeric friend id, and leaves the response to its base class.
 */
#include "net/actHeartGiveaway.h"

namespace hexfeast {

actHeartGiveawayRequest::actHeartGiveawayRequest(std::optional<std::string> accessToken, int64_t friendId)
    : BaseRequest(ConstantsDefinition::API_HeartGiveAway),
      m_accessToken(std::move(accessToken)),
      m_friendId(friendId) {}

void actHeartGiveawayRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    // Written as a single number; actHeartGiveawayAll sends a list under this same key.
    out.Field("friend_id", m_friendId);
}

actHeartGiveawayResponse::actHeartGiveawayResponse(ReplyDocument rawdata,
                                                   std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_HeartGiveAway, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
