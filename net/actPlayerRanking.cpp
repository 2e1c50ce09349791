#include "net/actPlayerRanking.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actPlayerRankingRequest::actPlayerRankingRequest(std::optional<std::string> accessToken,
                                                 std::vector<std::string> facebookIdList)
    : BaseRequest(ConstantsDefinition::API_PlayerRanking),
      m_accessToken(std::move(accessToken)),
      m_facebookIdList(std::move(facebookIdList)) {}

void actPlayerRankingRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("facebook_id", m_facebookIdList);
}

actPlayerRankingResponse::actPlayerRankingResponse(ReplyDocument rawdata,
                                                   std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_PlayerRanking, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const ReplyValue d = data();
    rankResultEntity.emplace(ReplyReader::RequiredObject(d, "rank_result"));
}

}  // namespace hexfeast
