#include "net/actHeartGiveaway.h"

namespace hexfeast {

actHeartGiveawayRequest::actHeartGiveawayRequest(std::optional<std::string> accessToken, int64_t friendId)
    : BaseRequest(ConstantsDefinition::API_HeartGiveAway),
      m_accessToken(std::move(accessToken)),
      m_friendId(friendId) {}

nlohmann::ordered_json actHeartGiveawayRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["friend_id"] = m_friendId;
    return body;
}

actHeartGiveawayResponse::actHeartGiveawayResponse(nlohmann::json rawdata,
                                                   std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_HeartGiveAway, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
