#pragma once
// The result fields that the game-finish and post-finish replies share, read from the required
// "game_result" object with the same keys and types.
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/BaseResponse.h"
#include "net/BonusEntity.h"

namespace hexfeast {

class GameResultResponse : public BaseResponse {
  public:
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

  protected:
    using BaseResponse::BaseResponse;

    // Reads the shared fields; returns "game_result" for the caller's own keys.
    ReplyValue readGameResult();
};

}  // namespace hexfeast
