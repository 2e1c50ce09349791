#pragma once
// Action actAcceptAchievementReward: accepts the reward of one completed achievement.
// Unlike the inbox accepts, the reply carries rewards directly under "reward".
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"
#include "net/RewardEntity.h"

namespace hexfeast {

class actAcceptAchievementRewardRequest : public BaseRequest {
  public:
    actAcceptAchievementRewardRequest(std::optional<std::string> accessToken,
                                      std::optional<std::string> processId);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_ActAcceptAchievementReward);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_processId;
};

class actAcceptAchievementRewardResponse : public BaseResponse {
  public:
    actAcceptAchievementRewardResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<RewardEntity>> rewardList;
};

}  // namespace hexfeast
