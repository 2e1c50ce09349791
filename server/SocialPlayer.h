#pragma once
#include <cstdint>
#include <string>

namespace hexfeast::server {

// Someone of the social network known to the server by their id alone (they do not play here): the
// name and weekly score it shows for them on friends leaderboards.
struct SocialPlayer {
    std::string facebookId;
    std::string nickname;
    // 0: a steady made-up score for each week.
    std::int64_t weeklyScore = 0;
};

}  // namespace hexfeast::server
