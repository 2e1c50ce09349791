#pragma once
// Action actPlayerRanking: the player's weekly ranking result.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/RankResultEntity.h"

namespace hexfeast {

class actPlayerRankingRequest : public BaseRequest {
  public:
    actPlayerRankingRequest(std::optional<std::string> accessToken, std::vector<std::string> facebookIdList);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_PlayerRanking);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::vector<std::string> m_facebookIdList;
};

class actPlayerRankingResponse : public BaseResponse {
  public:
    actPlayerRankingResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<RankResultEntity> rankResultEntity;
};

}  // namespace hexfeast
