#include "net/actDessertShare.h"

namespace hexfeast {

actDessertShareRequest::actDessertShareRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_DessertShare), m_accessToken(std::move(accessToken)) {}

nlohmann::ordered_json actDessertShareRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    return body;
}

actDessertShareResponse::actDessertShareResponse(nlohmann::json rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_DessertShare, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
