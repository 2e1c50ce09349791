/*
 * Declares the round report and its reply. The response derives from GameResultResponse, which
 * actGamePostFinish shares, and adds the members that the other action's reply does not have.
 */
#pragma once
// Action actGameFinish: reports a finished round; the reply is the game result.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/BaseRequest.h"
#include "net/ConstantsDefinition.h"
#include "net/EventRewardEntity.h"
#include "net/GameResultResponse.h"
#include "net/ResourceEntity.h"

namespace hexfeast {

class actGameFinishRequest : public BaseRequest {
  public:
    // The four numbers have the same type, so a swapped pair compiles unnoticed; the order is
    // score, gold, exp, maxCombo.
    actGameFinishRequest(std::optional<std::string> accessToken, int64_t score, int64_t gold, int64_t exp,
                         int64_t maxCombo);
    static std::string getNotificationName() {
        return NotificationNameOf(ConstantsDefinition::API_GameFinish);
    }
    void writeFields(ProtocolJsonWriter& out) const override;

    std::optional<std::string> m_accessToken;
    int64_t m_score = 0;
    int64_t m_gold = 0;
    int64_t m_exp = 0;
    int64_t m_max_combo = 0;
};

class actGameFinishResponse : public GameResultResponse {
  public:
    actGameFinishResponse(ReplyDocument rawdata, std::optional<NetworkException> exception);

    int64_t newLevelBonusAmplitude = 0;
    // Read from the reply's own max_combo key and not copied from the value the request sent.
    int64_t maxCombo = 0;
    // Engaged on a call without an exception, even if the list has no entries.
    std::optional<std::vector<ResourceEntity>> lvUpRewardList;
    // Empty when the server leaves it out or sends null.
    std::optional<std::vector<EventRewardEntity>> eventRewardList;
};

}  // namespace hexfeast
