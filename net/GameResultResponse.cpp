/*
 * Copies the shared result fields out of "game_result" into the members of the response object.
 */
#include "net/GameResultResponse.h"

#include "net/ReplyReader.h"

namespace hexfeast {

// Assigns the members one after another, so a read that throws midway leaves the earlier ones
// already set. The nested object is handed back so that a derived reply can read its further keys
// without looking it up again.
ReplyValue GameResultResponse::readGameResult() {
    const ReplyValue gameResult = ReplyReader::RequiredObject(data(), "game_result");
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
    // An empty array still sets the optional, to an empty list; no value means this field has not
    // been read.
    bonusScoreList = ReplyReader::RequiredRecords<BonusEntity>(gameResult, "score_bonus");
    bonusGoldList = ReplyReader::RequiredRecords<BonusEntity>(gameResult, "gold_bonus");
    levelUp = ReplyReader::RequiredBool(gameResult, "level_up");
    highScore = ReplyReader::RequiredBool(gameResult, "highscore");
    weeklyHighScore = ReplyReader::RequiredBool(gameResult, "weekly_highscore");
    return gameResult;
}

}  // namespace hexfeast
