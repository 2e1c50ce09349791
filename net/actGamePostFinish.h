#pragma once
// Action actGamePostFinish: raises a result after a rewarded video.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/ConstantsDefinition.h"
#include "net/GameResultResponse.h"

namespace hexfeast {

class actGamePostFinishRequest : public BaseRequest {
  public:
    actGamePostFinishRequest(std::optional<std::string> accessToken, std::optional<std::string> record_id,
                             int64_t video_combo);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_GamePostFinish);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_record_id;
    int64_t m_video_combo = 0;
};

// The post-finish reply has no level bonus, combo, level-up reward or event rewards.
class actGamePostFinishResponse : public GameResultResponse {
  public:
    actGamePostFinishResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);
};

}  // namespace hexfeast
