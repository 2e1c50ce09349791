/*
 * Reports the totals of a round and parses the game result that comes back. Parsing is split:
 * readGameResult() of the base runs first and returns the result object, from which the
 * constructor then takes the fields specific to this action.
 */
#include "net/actGameFinish.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actGameFinishRequest::actGameFinishRequest(std::optional<std::string> accessToken, int64_t score,
                                           int64_t gold, int64_t exp, int64_t maxCombo)
    : BaseRequest(ConstantsDefinition::API_GameFinish),
      m_accessToken(std::move(accessToken)),
      m_score(score),
      m_gold(gold),
      m_exp(exp),
      m_max_combo(maxCombo) {}

void actGameFinishRequest::writeFields(ProtocolJsonWriter& out) const {
    out.Field("access_token", m_accessToken);
    out.Field("score", m_score);
    out.Field("gold", m_gold);
    out.Field("exp", m_exp);
    out.Field("max_combo", m_max_combo);
}

actGameFinishResponse::actGameFinishResponse(ReplyDocument rawdata, std::optional<NetworkException> exception)
    : GameResultResponse(ConstantsDefinition::API_GameFinish, std::move(rawdata), std::move(exception)) {
    // After a failed call both lists stay nullopt and both numbers stay 0.
    if (hasException()) return;
    const ReplyValue gameResult = readGameResult();
    newLevelBonusAmplitude = ReplyReader::RequiredInt(gameResult, "new_level_bonus_amplitude");
    maxCombo = ReplyReader::RequiredInt(gameResult, "max_combo");
    lvUpRewardList = ReplyReader::RequiredRecords<ResourceEntity>(gameResult, "level_up_reward");
    // Engaging an empty list first makes a reply without event_reward give an empty list; nullopt
    // is thus left to mean a failed call.
    eventRewardList.emplace();
    if (const auto a = ReplyReader::OptionalArray(gameResult, "event_reward"))
        eventRewardList = ReplyReader::Records<EventRewardEntity>(*a, "event_reward");
}

}  // namespace hexfeast
