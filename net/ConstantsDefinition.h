/*
 * Gives compile-time names to the server's action paths and to the status numbers that reply
 * decoding treats specially. The paths are text constants gathered again in one table, so code can
 * name a single action or walk through them all. The status constants feed EnvelopeDecoder: the
 * success value decides whether a reply carries an exception, and the reload check is what
 * DecodedEnvelope::needsReload asks. Nothing here holds state, so there is no order of use to
 * keep.
 */
#pragma once
// Action paths of the game server and the status codes the client treats apart. The server's
// base address is a deployment setting (the configuration), so it is not here.
#include <array>
#include <cstdint>
#include <string_view>

namespace hexfeast {

// Serves as a named scope: each member is static and constexpr, so no object is needed and the
// values can be used in constant expressions.
struct ConstantsDefinition {
    // Relative, with a closing slash and no leading one, the reverse of the action paths below; a
    // file name can be appended directly.
    static constexpr std::string_view AssetFolderPath = "AssetBundle/";

    // Each path starts with a slash and has two segments: a group, then an action name beginning
    // with "act" or "ret". A new path must also go into AllApiPaths, with the array size raised
    // from 40: a 41st entry without that does not compile, while a size larger than the list
    // leaves empty views at the end.
    static constexpr std::string_view API_PlayerRegister = "/player/actPlayerRegister";
    static constexpr std::string_view API_PlayerLogin = "/player/actPlayerLogin";
    static constexpr std::string_view API_RetPlayerProfile = "/player/retPlayerProfile";
    static constexpr std::string_view API_FacebookUpdate = "/player/actFacebookUpdate";
    static constexpr std::string_view API_RetPlayerInventory = "/inventory/retPlayerInventory";
    static constexpr std::string_view API_RetPlayerDictionary = "/inventory/retPlayerDictionary";
    static constexpr std::string_view API_DessertEnjoyStart = "/game/actDessertEnjoyStart";
    static constexpr std::string_view API_DessertEnjoyFinish = "/game/actDessertEnjoyFinish";
    static constexpr std::string_view API_GameStart = "/game/actGameStart";
    static constexpr std::string_view API_GameFinish = "/game/actGameFinish";
    static constexpr std::string_view API_GamePostFinish = "/game/actGamePostFinish";
    static constexpr std::string_view API_RetMainGameMascot = "/game/retMainGameMascot";
    static constexpr std::string_view API_RetRewardInbox = "/reward/retRewardInbox";
    static constexpr std::string_view API_RewardAccept = "/reward/actRewardAccept";
    static constexpr std::string_view API_RewardAcceptAll = "/reward/actRewardAcceptAll";
    static constexpr std::string_view API_RetNotice = "/event/retNotice";
    static constexpr std::string_view API_RetEvent = "/event/retEvent";
    static constexpr std::string_view API_RetIAPProduct = "/iap/retIAPProduct";
    static constexpr std::string_view API_PaymentVerify = "/iap/actPaymentVerify";
    static constexpr std::string_view API_IAPProductPurchase = "/iap/actIAPProductPurchase";
    static constexpr std::string_view API_IAPPurchaseCancel = "/iap/actIAPPurchaseCancel";
    static constexpr std::string_view API_GachaDraw = "/gacha/actGachaDraw";
    static constexpr std::string_view API_RetGachaPool = "/gacha/retGachaPool";
    static constexpr std::string_view API_AppVerify = "/control/actAppVerify";
    static constexpr std::string_view API_RetServerStatus = "/control/retServerStatus";
    static constexpr std::string_view API_RetLatestLangBuild = "/control/retLatestLangBuild";
    static constexpr std::string_view API_FriendInvite = "/social/actFriendInvite";
    static constexpr std::string_view API_FriendInviteAll = "/social/actFriendInviteAll";
    static constexpr std::string_view API_RetFriendInviteRecord = "/social/retFriendInviteRecord";
    static constexpr std::string_view API_DessertShare = "/social/actDessertShare";
    static constexpr std::string_view API_RetDessertShareEntitle = "/social/retDessertShareEntitle";
    static constexpr std::string_view API_RetPlayerFriend = "/social/retPlayerFriend";
    // The path spells "Giveaway" with a small "a", unlike the constant, so the text cannot be
    // derived from the name.
    static constexpr std::string_view API_HeartGiveAway = "/social/actHeartGiveaway";
    static constexpr std::string_view API_HeartGiveAwayAll = "/social/actHeartGiveawayAll";
    static constexpr std::string_view API_PlayerRanking = "/social/actPlayerRanking";
    static constexpr std::string_view API_RetGameProduct = "/shop/retGameProduct";
    static constexpr std::string_view API_ProductPurchase = "/shop/actProductPurchase";
    static constexpr std::string_view API_RetStickerNotice = "/notice/retStickerNotice";
    static constexpr std::string_view API_RetPlayerAchievement = "/achieve/retPlayerAchievement";
    // Keeps the "Act" prefix that the other constants for "act" paths drop.
    static constexpr std::string_view API_ActAcceptAchievementReward = "/achieve/actAcceptAchievementReward";

    // Every action path, for tables over the whole protocol.
    static constexpr std::array<std::string_view, 40> AllApiPaths = {
        API_PlayerRegister,
        API_PlayerLogin,
        API_RetPlayerProfile,
        API_FacebookUpdate,
        API_RetPlayerInventory,
        API_RetPlayerDictionary,
        API_DessertEnjoyStart,
        API_DessertEnjoyFinish,
        API_GameStart,
        API_GameFinish,
        API_GamePostFinish,
        API_RetMainGameMascot,
        API_RetRewardInbox,
        API_RewardAccept,
        API_RewardAcceptAll,
        API_RetNotice,
        API_RetEvent,
        API_RetIAPProduct,
        API_PaymentVerify,
        API_IAPProductPurchase,
        API_IAPPurchaseCancel,
        API_GachaDraw,
        API_RetGachaPool,
        API_AppVerify,
        API_RetServerStatus,
        API_RetLatestLangBuild,
        API_FriendInvite,
        API_FriendInviteAll,
        API_RetFriendInviteRecord,
        API_DessertShare,
        API_RetDessertShareEntitle,
        API_RetPlayerFriend,
        API_HeartGiveAway,
        API_HeartGiveAwayAll,
        API_PlayerRanking,
        API_RetGameProduct,
        API_ProductPurchase,
        API_RetStickerNotice,
        API_RetPlayerAchievement,
        API_ActAcceptAchievementReward,
    };

    // The envelope "status" of success.
    static constexpr int64_t STATUS_SUCCESS = 0;
    // Server codes that post no action notification and only let the player reload the game.
    static constexpr int64_t STATUS_RELOAD_GAME = 11000;
    // A separate number, not the end of a range that starts at 11000.
    static constexpr int64_t STATUS_RELOAD_GAME_SESSION = 20004;

    // True for 11000 and 20004 alone; 0 and a neighbour such as 11001 give false. A further reload
    // code needs its own constant and its own comparison here.
    static constexpr bool IsReloadGameStatus(int64_t status) {
        return status == STATUS_RELOAD_GAME || status == STATUS_RELOAD_GAME_SESSION;
    }
};

}  // namespace hexfeast
