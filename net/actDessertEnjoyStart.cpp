#include "net/actDessertEnjoyStart.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actDessertEnjoyStartRequest::actDessertEnjoyStartRequest(std::optional<std::string> accessToken,
                                                         std::optional<std::string> dessertId)
    : BaseRequest(ConstantsDefinition::API_DessertEnjoyStart),
      m_accessToken(std::move(accessToken)),
      m_dessertId(std::move(dessertId)) {}

nlohmann::ordered_json actDessertEnjoyStartRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["dessert_id"] = TextValue(m_dessertId);
    return body;
}

actDessertEnjoyStartResponse::actDessertEnjoyStartResponse(nlohmann::json rawdata,
                                                           std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_DessertEnjoyStart, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    dessert.emplace(ReplyReader::RequiredObject(d, "dessert_enjoy_profile"));
}

}  // namespace hexfeast
