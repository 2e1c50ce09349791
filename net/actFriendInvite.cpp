#include "net/actFriendInvite.h"

namespace hexfeast {

actFriendInviteRequest::actFriendInviteRequest(std::optional<std::string> accessToken,
                                               std::optional<std::string> fbId)
    : BaseRequest(ConstantsDefinition::API_FriendInvite),
      m_accessToken(std::move(accessToken)),
      m_facebookId(std::move(fbId)) {}

nlohmann::ordered_json actFriendInviteRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["facebook_id"] = TextValue(m_facebookId);
    return body;
}

actFriendInviteResponse::actFriendInviteResponse(nlohmann::json rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_FriendInvite, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
