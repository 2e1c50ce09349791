#pragma once
// Action actRewardAccept: accepts one reward.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/ResourceEntity.h"

namespace hexfeast {

class actRewardAcceptRequest : public BaseRequest {
  public:
    actRewardAcceptRequest(std::optional<std::string> accessToken, std::optional<std::string> rewardId);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RewardAccept);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_rewardId;
};

class actRewardAcceptResponse : public BaseResponse {
  public:
    actRewardAcceptResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<ResourceEntity>> resoureList;
};

}  // namespace hexfeast
