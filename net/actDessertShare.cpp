/*
 * Writes the access token as the one field of the request, and hands the reply or the exception on
 * to the base response.
 */
#include "net/actDessertShare.h"

namespace hexfeast {

actDessertShareRequest::actDessertShareRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_DessertShare), m_accessToken(std::move(accessToken)) {}

void actDessertShareRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

// The body is empty because no reply field is parsed here.
actDessertShareResponse::actDessertShareResponse(ReplyDocument rawdata,
                                                 std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_DessertShare, std::move(rawdata), std::move(exception)) {}

}  // namespace hexfeast
