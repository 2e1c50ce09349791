#include "net/retPlayerAchievement.h"

#include "net/ReplyReader.h"

namespace hexfeast {

retPlayerAchievementRequest::retPlayerAchievementRequest(std::optional<std::string> accessToken)
    : BaseRequest(ConstantsDefinition::API_RetPlayerAchievement), m_accessToken(std::move(accessToken)) {}

void retPlayerAchievementRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
}

retPlayerAchievementResponse::retPlayerAchievementResponse(ReplyDocument rawdata,
                                                           std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_RetPlayerAchievement, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    achieveList = ReplyReader::RequiredRecords<AchievementEntity>(d, "achievement");
}

}  // namespace hexfeast
