#include "net/retGachaPool.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retGachaPoolRequest::retGachaPoolRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetGachaPool), m_accessToken(std::move(accessToken)) {}

void retGachaPoolRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retGachaPoolResponse::retGachaPoolResponse(ReplyDocument rawdata, std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetGachaPool, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    poolList = ReplyReader::RequiredRecords<GachaPoolEntity>(d, "gacha_pool");
}

}  // namespace hexfeast
