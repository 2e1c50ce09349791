#include "net/retMainGameMascot.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retMainGameMascotRequest::retMainGameMascotRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetMainGameMascot), m_accessToken(std::move(accessToken)) {}

void retMainGameMascotRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retMainGameMascotResponse::retMainGameMascotResponse(ReplyDocument rawdata,
                                                     std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetMainGameMascot, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    mascotSkillInfos = ReplyReader::RequiredRecords<MascotSkillInfoEntity>(d, "mascot");
}

}  // namespace hexfeast
