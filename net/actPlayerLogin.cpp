#include "net/actPlayerLogin.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actPlayerLoginRequest::actPlayerLoginRequest(std::optional<std::string> refresh_id,
                                             std::optional<std::string> language_code)
    : BaseRequest(ConstantsDefinition::API_PlayerLogin),
      m_refresh_id(std::move(refresh_id)),
      m_language_code(std::move(language_code)) {}

nlohmann::ordered_json actPlayerLoginRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["refresh_id"] = TextValue(m_refresh_id);
    body["language_code"] = TextValue(m_language_code);
    return body;
}

actPlayerLoginResponse::actPlayerLoginResponse(nlohmann::json rawdata,
                                               std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_PlayerLogin, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    accessToken = ReplyReader::OptionalText(d, "access_token");
}

}  // namespace hexfeast
