/*
 * Sends the mascot's state to end the meal; the reply has no fields of its own, so its outcome is
 * told by the base class alone.
 */
#include "net/actDessertEnjoyFinish.h"

namespace hexfeast {

actDessertEnjoyFinishRequest::actDessertEnjoyFinishRequest(std::optional<std::string> accessToken,
                                                           MascotInventoryEntity mascot)
    : BaseRequest(ConstantsDefinition::API_DessertEnjoyFinish),
      m_accessToken(std::move(accessToken)),
      m_mascot(std::move(mascot)) {}

void actDessertEnjoyFinishRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    // The server form is a list, so the single dictionary is wrapped: "mascot":[{...}].
    out.Key("mascot").BeginArray().Value(m_mascot.getDictionary()).EndArray();
}

actDessertEnjoyFinishResponse::actDessertEnjoyFinishResponse(ReplyDocument rawdata,
                                                             std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_DessertEnjoyFinish, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
