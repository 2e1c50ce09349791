#include "net/retPlayerFriend.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retPlayerFriendRequest::retPlayerFriendRequest(std::optional<std::string> accessToken,
                                               std::vector<std::string> facebookId)
    : BaseRequest(ConstantsDefinition::API_RetPlayerFriend),
      m_accessToken(std::move(accessToken)),
      m_facebookId(std::move(facebookId)) {}

nlohmann::ordered_json retPlayerFriendRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["facebook_id"] = m_facebookId;
    return body;
}

retPlayerFriendResponse::retPlayerFriendResponse(nlohmann::json rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetPlayerFriend, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    friendList = ReplyReader::RequiredRecords<FriendEntity>(d, "friend");
    rankResetDate = ReplyReader::OptionalText(d, "rank_reset_date");
}

}  // namespace hexfeast
