#include "net/actDessertEnjoyFinish.h"

namespace hexfeast {

actDessertEnjoyFinishRequest::actDessertEnjoyFinishRequest(std::optional<std::string> accessToken,
                                                           MascotInventoryEntity mascot)
    : BaseRequest(ConstantsDefinition::API_DessertEnjoyFinish),
      m_accessToken(std::move(accessToken)),
      m_mascot(std::move(mascot)) {}

nlohmann::ordered_json actDessertEnjoyFinishRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["mascot"] = nlohmann::ordered_json::array({m_mascot.getDictionary()});
    return body;
}

actDessertEnjoyFinishResponse::actDessertEnjoyFinishResponse(nlohmann::json rawdata,
                                                             std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_DessertEnjoyFinish, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
