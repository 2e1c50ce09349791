#include "net/actPlayerRanking.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actPlayerRankingRequest::actPlayerRankingRequest(std::optional<std::string> accessToken,
                                                 std::vector<std::string> facebookIdList)
    : BaseRequest(ConstantsDefinition::API_PlayerRanking),
      m_accessToken(std::move(accessToken)),
      m_facebookIdList(std::move(facebookIdList)) {}

nlohmann::ordered_json actPlayerRankingRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["facebook_id"] = m_facebookIdList;
    return body;
}

actPlayerRankingResponse::actPlayerRankingResponse(nlohmann::json rawdata,
                                                   std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_PlayerRanking, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    rankResultEntity.emplace(ReplyReader::RequiredObject(d, "rank_result"));
}

}  // namespace hexfeast
