#pragma once
// Action retPlayerAchievement: the achievement list with progress.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/AchievementEntity.h"
#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class retPlayerAchievementRequest : public BaseRequest {
  public:
    explicit retPlayerAchievementRequest(std::optional<std::string> accessToken);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_RetPlayerAchievement);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
};

class retPlayerAchievementResponse : public BaseResponse {
  public:
    retPlayerAchievementResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    std::optional<std::vector<AchievementEntity>> achieveList;
};

}  // namespace hexfeast
