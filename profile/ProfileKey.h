#pragma once
// The values of the stored profile. The key text of an entry in the player file is the value's
// name exactly as written here.
#include <cstdint>
#include <string>

namespace hexfeast {

enum class ProfileKey : int32_t {
    RefreshId = 0,
    BgmVolume = 1,
    SfxVolume = 2,
    NotificationEnabled = 3,
    LastReadEventDate = 4,
    LastReadStickerDate = 5,
    Reserved6 = 6,
    GameProfile = 7,
    MovieBonusTimes = 8,
    PlayerId = 9,
    IapReceiptToken = 10,
    EatDessertTimes = 11,
    TutorialStep = 12,
    StorageNoticeShown = 13,
    StickerBannerShown = 14,
};

// The key text of a value ("BgmVolume"); the decimal number for a value outside the enumeration.
std::string ProfileKeyName(ProfileKey key);

}  // namespace hexfeast
