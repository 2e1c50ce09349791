/*
 * Turns social values into display text and holds no state of its own. The wording comes from
 * localization keys, and the numbers are formatted here and put into the localized patterns.
 * RowName and ShortDate are the exceptions: they use no localization, since one is a sort key and
 * the other a fixed date mark.
 */
#include "social/SocialTexts.h"

#include <cstdio>

#include "engine/ui/Localization.h"
#include "frame/Utilities.h"

namespace hexfeast::SocialTexts {

std::string RowName(int64_t rank) {
    char text[32];
    // The width of six counts the sign, so -1 gives "-00001". Alphabetic order matches rank order
    // from 0 to 999999.
    std::snprintf(text, sizeof text, "%06lld", static_cast<long long>(rank));
    return text;
}

std::string ShortDate(DateTime moment) {
    // Rounds down to the start of the day, for moments before 1970 too, with no time-zone shift.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::string RemainText(std::chrono::microseconds remain, bool boardShown) {
    using namespace std::chrono;
    // Tested before the cut to whole seconds, so a remainder of half a second still shows the
    // countdown, with all its parts at zero.
    if (remain == microseconds::zero())
        return engine::Localization::Get(boardShown ? "txt_ranking_time_calculating"
                                                    : "txt_ranking_time_logout");
    const auto total = duration_cast<seconds>(remain).count();
    auto two = [](long long v) {
        char text[8];
        std::snprintf(text, sizeof text, "%02lld", v);
        return std::string(text);
    };
    // For example 93784 seconds give "1", "02", "03" and "04": one day, two hours, three minutes,
    // four seconds.
    return Utilities::FormatText(
        engine::Localization::Get("txt_ranking_time_remain"),
        {std::to_string(total / 86400), two(total / 3600 % 24), two(total / 60 % 60), two(total % 60)});
}

std::string RankResultText(const RankResultEntity& result) {
    std::string reward;
    if (result.canGetConsolation) {
        // A consolation that names no reward says nothing of one.
        if (result.resourceEntity) {
            reward = engine::Localization::Get("OnShowRankResultEntityGetReward");
            switch (result.resourceEntity->resourceType) {
                case ResourceEntity::ResourceType::Heart:
                    reward += engine::Localization::Get("reward_heart");
                    break;
                case ResourceEntity::ResourceType::Coin:
                    reward += engine::Localization::Get("reward_coin");
                    break;
                case ResourceEntity::ResourceType::Gem:
                    reward += engine::Localization::Get("reward_gem");
                    break;
                default:
                    break;
            }
            reward += std::to_string(result.resourceEntity->resourceQuantity);
        }
        // Too low a score is added after any consolation, with a space only if there is text
        // before it. Without canGetConsolation neither is looked at, and the friend shortage is
        // the whole message.
        if (!result.canGetReward) {
            if (!reward.empty()) reward += " ";
            reward += engine::Localization::Get("OnShowRankResultEntityNotEnoughScore");
        }
    } else {
        reward = engine::Localization::Get("OnShowRankResultEntityNotEnoughFriend");
    }
    return Utilities::FormatText(engine::Localization::Get("OnShowRankResultEntity"),
                                 {std::to_string(result.rank), reward});
}

}  // namespace hexfeast::SocialTexts
