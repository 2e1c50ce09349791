#pragma once
// Action actGamePostFinish: raises a result after a rewarded video.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/BonusEntity.h"
#include "net/ConstantsDefinition.h"

namespace hexfeast {

class actGamePostFinishRequest : public BaseRequest {
  public:
    actGamePostFinishRequest(std::optional<std::string> accessToken, std::optional<std::string> record_id,
                             int64_t video_combo);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_GamePostFinish);
    }
    nlohmann::ordered_json toDict() const override;

    std::optional<std::string> m_accessToken;
    std::optional<std::string> m_record_id;
    int64_t m_video_combo = 0;
};

class actGamePostFinishResponse : public BaseResponse {
  public:
    actGamePostFinishResponse(nlohmann::json rawdata, std::optional<NetworkException> exception);

    // Sent back as "record_id" by the post-finish action.
    std::optional<std::string> resultID;
    int64_t currentGameExp = 0;
    int64_t oldLv = 0;
    int64_t oldExp = 0;
    int64_t oldExpTotal = 0;
    int64_t newLv = 0;
    int64_t newExp = 0;
    int64_t newExpTotal = 0;
    int64_t gold = 0;
    int64_t goldBonusAmplitude = 0;
    // Score bonuses included.
    int64_t score = 0;
    int64_t scoreBonusAmplitude = 0;
    std::optional<std::vector<BonusEntity>> bonusScoreList;
    std::optional<std::vector<BonusEntity>> bonusGoldList;
    bool levelUp = false;
    bool highScore = false;
    bool weeklyHighScore = false;
};

}  // namespace hexfeast
