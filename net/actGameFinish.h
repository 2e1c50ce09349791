#pragma once
// Action actGameFinish: reports a finished round; the reply is the game result.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/BaseResponse.h"
#include "net/BonusEntity.h"
#include "net/ConstantsDefinition.h"
#include "net/EventRewardEntity.h"
#include "net/ResourceEntity.h"

namespace hexfeast {

class actGameFinishRequest : public BaseRequest {
  public:
    actGameFinishRequest(std::optional<std::string> accessToken, int64_t score, int64_t gold, int64_t exp,
                         int64_t maxCombo);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_GameFinish);
    }
    nlohmann::ordered_json toDict() const override;

    std::optional<std::string> m_accessToken;
    int64_t m_score = 0;
    int64_t m_gold = 0;
    int64_t m_exp = 0;
    int64_t m_max_combo = 0;
};

class actGameFinishResponse : public BaseResponse {
  public:
    actGameFinishResponse(nlohmann::json rawdata, std::optional<NetworkException> exception);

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
    int64_t newLevelBonusAmplitude = 0;
    int64_t maxCombo = 0;
    std::optional<std::vector<BonusEntity>> bonusScoreList;
    std::optional<std::vector<BonusEntity>> bonusGoldList;
    std::optional<std::vector<ResourceEntity>> lvUpRewardList;
    bool levelUp = false;
    bool highScore = false;
    bool weeklyHighScore = false;
    // Empty when the server leaves it out or sends null.
    std::optional<std::vector<EventRewardEntity>> eventRewardList;
};

}  // namespace hexfeast
