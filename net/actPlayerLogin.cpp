/*
 * Exchanges a refresh id and a language code for an access token. The request has no access_token
 * field, unlike the other requests here, because the token is what the reply delivers.
 */
#include "net/actPlayerLogin.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actPlayerLoginRequest::actPlayerLoginRequest(std::optional<std::string> refresh_id,
                                             std::optional<std::string> language_code)
    : BaseRequest(ConstantsDefinition::API_PlayerLogin),
      m_refresh_id(std::move(refresh_id)),
      m_language_code(std::move(language_code)) {}

void actPlayerLoginRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("refresh_id", m_refresh_id);
    out.Field("language_code", m_language_code);
}

actPlayerLoginResponse::actPlayerLoginResponse(ReplyDocument rawdata,
                                               std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_PlayerLogin, std::move(rawdata), std::move(exception)) {
    // Returning at this point leaves accessToken as its declaration initialised it.
    if (hasException()) return;
    const ReplyValue d = data();
    // Read as optional text, so the absence of an exception alone does not prove that a token
    // arrived.
    accessToken = ReplyReader::OptionalText(d, "access_token");
}

}  // namespace hexfeast
