#include "net/actHeartGiveawayAll.h"

namespace hexfeast {

actHeartGiveawayAllRequest::actHeartGiveawayAllRequest(std::optional<std::string> accessToken,
                                                       std::vector<int64_t> friendId)
    : BaseRequest(ConstantsDefinition::API_HeartGiveAwayAll),
      m_accessToken(std::move(accessToken)),
      m_friendId(std::move(friendId)) {}

nlohmann::ordered_json actHeartGiveawayAllRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["friend_id"] = m_friendId;
    return body;
}

actHeartGiveawayAllResponse::actHeartGiveawayAllResponse(nlohmann::json rawdata,
                                                         std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_HeartGiveAwayAll, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
