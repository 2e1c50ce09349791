#include "net/actFacebookUpdate.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actFacebookUpdateRequest::actFacebookUpdateRequest(std::optional<std::string> accessToken,
                                                   std::optional<std::string> fbID,
                                                   std::optional<std::string> nickName)
    : BaseRequest(ConstantsDefinition::API_FacebookUpdate),
      m_accessToken(std::move(accessToken)),
      m_facebookId(std::move(fbID)),
      m_nickName(std::move(nickName)) {}

nlohmann::ordered_json actFacebookUpdateRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["facebook_id"] = TextValue(m_facebookId);
    body["firstname"] = "";
    body["lastname"] = "";
    body["nickname"] = TextValue(m_nickName);
    return body;
}

actFacebookUpdateResponse::actFacebookUpdateResponse(nlohmann::json rawdata,
                                                     std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_FacebookUpdate, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    socialProfile.emplace(ReplyReader::RequiredObject(d, "social_profile"));
}

}  // namespace hexfeast
