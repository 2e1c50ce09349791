#pragma once
// The social panels' texts: row names that order the grid by rank, the short date a given heart
// is marked with, the countdown to the weekly reset and the weekly ranking result.
#include <chrono>
#include <cstdint>
#include <string>

#include "net/RankResultEntity.h"
#include "net/ServerDate.h"

namespace hexfeast::SocialTexts {

// The rank in six digits with leading zeros ("000012"); a negative rank keeps its sign.
std::string RowName(int64_t rank);
// "yyyy-MM-dd" of the moment.
std::string ShortDate(DateTime moment);
// The countdown: "txt_ranking_time_remain" with days, hours, minutes and seconds (the last three
// in two digits); at zero "txt_ranking_time_calculating" while the board shows, else
// "txt_ranking_time_logout".
std::string RemainText(std::chrono::microseconds remain, bool boardShown);
// The ranking result's popup text ("OnShowRankResultEntity" with the rank and the reward text).
std::string RankResultText(const RankResultEntity& result);

}  // namespace hexfeast::SocialTexts
