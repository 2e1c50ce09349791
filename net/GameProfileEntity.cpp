/*
 * Converts high scores from a reply object and back to JSON text, using the same two keys in both
 * directions.
 */
#include "net/GameProfileEntity.h"

#include "net/ProtocolJson.h"
#include "net/ReplyReader.h"

namespace hexfeast {

GameProfileEntity::GameProfileEntity(ReplyValue data)
    : lifeTimeHighscore(ReplyReader::RequiredInt(data, "lifetime_highscore")),
      weeklyHighscore(ReplyReader::RequiredInt(data, "weekly_highscore")) {}

std::string GameProfileEntity::toJson() const {
    // The ordered type keeps keys in insertion order.
    nlohmann::ordered_json json;
    json["lifetime_highscore"] = lifeTimeHighscore;
    json["weekly_highscore"] = weeklyHighscore;
    return ProtocolJson::Write(json);
}

}  // namespace hexfeast
