#include "net/retDessertShareEntitle.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retDessertShareEntitleRequest::retDessertShareEntitleRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetDessertShareEntitle), m_accessToken(std::move(accessToken)) {}

void retDessertShareEntitleRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retDessertShareEntitleResponse::retDessertShareEntitleResponse(ReplyDocument rawdata,
                                                               std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetDessertShareEntitle, std::move(rawdata),
                   std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    isEntitle = ReplyReader::RequiredBool(d, "is_entitle");
    shareDate = ReplyReader::OptionalText(d, "latest_share_date");
}

}  // namespace hexfeast
