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

nlohmann::ordered_json actGameFinishRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["score"] = m_score;
    body["gold"] = m_gold;
    body["exp"] = m_exp;
    body["max_combo"] = m_max_combo;
    return body;
}

actGameFinishResponse::actGameFinishResponse(nlohmann::json rawdata,
                                             std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_GameFinish, std::move(rawdata), std::move(exception)) {
    if (hasException()) return;
    const nlohmann::json& d = data();
    const nlohmann::json& gameResult = ReplyReader::RequiredObject(d, "game_result");
    resultID = ReplyReader::OptionalText(gameResult, "result_id");
    currentGameExp = ReplyReader::RequiredInt(gameResult, "exp");
    oldLv = ReplyReader::RequiredInt(gameResult, "old_level");
    oldExp = ReplyReader::RequiredInt(gameResult, "old_exp");
    oldExpTotal = ReplyReader::RequiredInt(gameResult, "old_exp_total");
    newLv = ReplyReader::RequiredInt(gameResult, "new_level");
    newExp = ReplyReader::RequiredInt(gameResult, "new_exp");
    newExpTotal = ReplyReader::RequiredInt(gameResult, "new_exp_total");
    gold = ReplyReader::RequiredInt(gameResult, "gold");
    goldBonusAmplitude = ReplyReader::RequiredInt(gameResult, "gold_bonus_amplitude");
    score = ReplyReader::RequiredInt(gameResult, "score");
    scoreBonusAmplitude = ReplyReader::RequiredInt(gameResult, "score_bonus_amplitude");
    newLevelBonusAmplitude = ReplyReader::RequiredInt(gameResult, "new_level_bonus_amplitude");
    maxCombo = ReplyReader::RequiredInt(gameResult, "max_combo");
    bonusScoreList = ReplyReader::RequiredRecords<BonusEntity>(gameResult, "score_bonus");
    bonusGoldList = ReplyReader::RequiredRecords<BonusEntity>(gameResult, "gold_bonus");
    lvUpRewardList = ReplyReader::RequiredRecords<ResourceEntity>(gameResult, "level_up_reward");
    levelUp = ReplyReader::RequiredBool(gameResult, "level_up");
    highScore = ReplyReader::RequiredBool(gameResult, "highscore");
    weeklyHighScore = ReplyReader::RequiredBool(gameResult, "weekly_highscore");
    eventRewardList.emplace();
    if (const auto* a = ReplyReader::OptionalArray(gameResult, "event_reward"))
        eventRewardList = ReplyReader::Records<EventRewardEntity>(*a, "event_reward");
}

}  // namespace hexfeast
