/*
 * Asks to start eating one dessert and reads back the dessert's profile from the reply.
 */
#include "net/actDessertEnjoyStart.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actDessertEnjoyStartRequest::actDessertEnjoyStartRequest(std::optional<std::string> accessToken,
                                                         std::optional<std::string> dessertId)
    : BaseRequest(ConstantsDefinition::API_DessertEnjoyStart),
      m_accessToken(std::move(accessToken)),
      m_dessertId(std::move(dessertId)) {}

void actDessertEnjoyStartRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("dessert_id", m_dessertId);
}

actDessertEnjoyStartResponse::actDessertEnjoyStartResponse(ReplyDocument rawdata,
                                                           std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_DessertEnjoyStart, std::move(rawdata), std::move(exception)) {
    // A failed reply leaves dessert unset, so test it before use.
    if (hasException()) return;
    // The view is taken from data() because rawdata has already been moved into the base; reading
    // the parameter here would use a moved-from document.
    const ReplyValue d = data();
    dessert.emplace(ReplyReader::RequiredObject(d, "dessert_enjoy_profile"));
}

}  // namespace hexfeast
