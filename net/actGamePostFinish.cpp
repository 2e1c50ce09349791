#include "net/actGamePostFinish.h"

#include "net/ReplyReader.h"

namespace hexfeast {

actGamePostFinishRequest::actGamePostFinishRequest(std::optional<std::string> accessToken,
                                                   std::optional<std::string> record_id, int64_t video_combo)
    : BaseRequest(ConstantsDefinition::API_GamePostFinish),
      m_accessToken(std::move(accessToken)),
      m_record_id(std::move(record_id)),
      m_video_combo(video_combo) {}

nlohmann::ordered_json actGamePostFinishRequest::toDict() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["access_token"] = TextValue(m_accessToken);
    body["record_id"] = TextValue(m_record_id);
    body["video_combo"] = m_video_combo;
    return body;
}

actGamePostFinishResponse::actGamePostFinishResponse(nlohmann::json rawdata,
                                                     std::optional<NetworkException> exception)
    : BaseResponse(ConstantsDefinition::API_GamePostFinish, std::move(rawdata), std::move(exception)) {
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
    bonusScoreList = ReplyReader::RequiredRecords<BonusEntity>(gameResult, "score_bonus");
    bonusGoldList = ReplyReader::RequiredRecords<BonusEntity>(gameResult, "gold_bonus");
    levelUp = ReplyReader::RequiredBool(gameResult, "level_up");
    highScore = ReplyReader::RequiredBool(gameResult, "highscore");
    weeklyHighScore = ReplyReader::RequiredBool(gameResult, "weekly_highscore");
}

}  // namespace hexfeast
