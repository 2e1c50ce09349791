#pragma once
// A player's high scores. Also kept by the profile store as the JSON text of toJson().
#include <nlohmann/json.hpp>

#include "net/ReplyValue.h"

#include <cstdint>
#include <string>

namespace hexfeast {

struct GameProfileEntity {
    int64_t lifeTimeHighscore = 0;
    int64_t weeklyHighscore = 0;

    GameProfileEntity() = default;
    GameProfileEntity(int64_t lifeTimeHighscore_, int64_t weeklyHighscore_)
        : lifeTimeHighscore(lifeTimeHighscore_), weeklyHighscore(weeklyHighscore_) {}
    // From "lifetime_highscore" and "weekly_highscore", both required.
    explicit GameProfileEntity(ReplyValue data);

    // An object with exactly "lifetime_highscore" then "weekly_highscore"; reads back through
    // the table constructor.
    std::string toJson() const;

    bool operator==(const GameProfileEntity&) const = default;
};

}  // namespace hexfeast
