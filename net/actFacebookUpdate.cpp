/*
 * Sends a Facebook id and nickname along with the access token, then turns the social_profile
 * object of the reply into an entity.
 */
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

void actFacebookUpdateRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("facebook_id", m_facebookId);
    // Both name parts go out as empty strings on every call; the constructor takes no value for
    // them, and the nickname below is the one name supplied.
    out.Field("firstname", "");
    out.Field("lastname", "");
    out.Field("nickname", m_nickName);
}

actFacebookUpdateResponse::actFacebookUpdateResponse(ReplyDocument rawdata,
                                                     std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_FacebookUpdate, std::move(rawdata), std::move(exception)) {
    // Leaving here on a failed call keeps socialProfile disengaged, and data() is not touched.
    if (hasException()) return;
    const ReplyValue d = data();
    socialProfile.emplace(ReplyReader::RequiredObject(d, "social_profile"));
}

}  // namespace hexfeast
