#pragma once
// Action actRewardAcceptAll: accepts several rewards at once.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/ResourceEntity.h"
#include "net/RewardEntity.h"

namespace hexfeast {

class actRewardAcceptAllRequest : public BaseRequest {
  public:
    actRewardAcceptAllRequest(std::optional<std::string> accessToken, std::vector<RewardEntity> rewards);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RewardAcceptAll);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    // Sent as the array of their reward ids.
    std::vector<RewardEntity> m_rewards;
};

class actRewardAcceptAllResponse : public BaseResponse {
  public:
    actRewardAcceptAllResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<ResourceEntity>> resoureList;
};

}  // namespace hexfeast
