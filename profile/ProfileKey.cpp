#include "profile/ProfileKey.h"

#include <array>
#include <string_view>

namespace hexfeast {

std::string ProfileKeyName(ProfileKey key) {
    static constexpr std::array<std::string_view, 15> names = {
        "RefreshId",           "BgmVolume",       "SfxVolume",    "NotificationEnabled", "LastReadEventDate",
        "LastReadStickerDate", "Reserved6",       "GameProfile",  "MovieBonusTimes",     "PlayerId",
        "IapReceiptToken",     "EatDessertTimes", "TutorialStep", "StorageNoticeShown",  "StickerBannerShown",
    };
    const auto i = static_cast<int32_t>(key);
    if (i < 0 || i >= static_cast<int32_t>(names.size())) return std::to_string(i);
    return std::string(names[static_cast<size_t>(i)]);
}

}  // namespace hexfeast
