/*
 * Finds the constructor of a reply record by action name and runs it, turning a reply that cannot
 * be read into an error text. Read asks Find for the constructor, Find searches Table, and
 * ActionNames copies its names from the same table, so one entry there makes an action known to
 * these three. Read moves the envelope into the constructor, so it is used up even when the read
 * fails.
 */
#include "net/ReplyRegistry.h"

#include <algorithm>
#include <array>
#include <utility>

#include "net/ReplyReader.h"
#include "net/actAcceptAchievementReward.h"
#include "net/actAppVerify.h"
#include "net/actDessertEnjoyFinish.h"
#include "net/actDessertEnjoyStart.h"
#include "net/actDessertShare.h"
#include "net/actFacebookUpdate.h"
#include "net/actFriendInvite.h"
#include "net/actFriendInviteAll.h"
#include "net/actGachaDraw.h"
#include "net/actGameFinish.h"
#include "net/actGamePostFinish.h"
#include "net/actGameStart.h"
#include "net/actHeartGiveaway.h"
#include "net/actHeartGiveawayAll.h"
#include "net/actIAPProductPurchase.h"
#include "net/actIAPPurchaseCancel.h"
#include "net/actPaymentVerify.h"
#include "net/actPlayerLogin.h"
#include "net/actPlayerRanking.h"
#include "net/actPlayerRegister.h"
#include "net/actProductPurchase.h"
#include "net/actRewardAccept.h"
#include "net/actRewardAcceptAll.h"
#include "net/retDessertShareEntitle.h"
#include "net/retEvent.h"
#include "net/retFriendInviteRecord.h"
#include "net/retGachaPool.h"
#include "net/retGameProduct.h"
#include "net/retIAPProduct.h"
#include "net/retLatestLangBuild.h"
#include "net/retMainGameMascot.h"
#include "net/retNotice.h"
#include "net/retPlayerAchievement.h"
#include "net/retPlayerDictionary.h"
#include "net/retPlayerFriend.h"
#include "net/retPlayerInventory.h"
#include "net/retPlayerProfile.h"
#include "net/retRewardInbox.h"
#include "net/retServerStatus.h"
#include "net/retStickerNotice.h"

namespace hexfeast {

namespace {

// Gives the different record constructors one signature, so that their addresses fit the same
// function pointer type. T must derive from BaseResponse and be constructible from an envelope and
// an optional exception, or the table does not compile.
template <typename T>
std::unique_ptr<BaseResponse> Make(ReplyDocument envelope, std::optional<NetworkException> exp) {
    return std::make_unique<T>(std::move(envelope), std::move(exp));
}

// The name is a view without its own storage; the table's entries point at string literals, which
// last for the whole run.
struct Entry {
    std::string_view action;
    ReplyRegistry::Constructor make;
};

const std::array<Entry, 40>& Table() {
    // The size is written out by hand and must follow the list. A 41st entry does not compile
    // without raising it, while removing one without lowering it leaves a last entry with an empty
    // name and a null constructor, which ActionNames would list as a blank.
    static const std::array<Entry, 40> table = {{
        {"retMainGameMascot", &Make<retMainGameMascotResponse>},
        {"actGameStart", &Make<actGameStartResponse>},
        {"actGameFinish", &Make<actGameFinishResponse>},
        {"actGamePostFinish", &Make<actGamePostFinishResponse>},
        {"retGachaPool", &Make<retGachaPoolResponse>},
        {"actGachaDraw", &Make<actGachaDrawResponse>},
        {"actDessertEnjoyStart", &Make<actDessertEnjoyStartResponse>},
        {"actDessertEnjoyFinish", &Make<actDessertEnjoyFinishResponse>},
        {"retDessertShareEntitle", &Make<retDessertShareEntitleResponse>},
        {"actDessertShare", &Make<actDessertShareResponse>},
        {"retGameProduct", &Make<retGameProductResponse>},
        {"actProductPurchase", &Make<actProductPurchaseResponse>},
        {"retIAPProduct", &Make<retIAPProductResponse>},
        {"actIAPProductPurchase", &Make<actIAPProductPurchaseResponse>},
        {"actPaymentVerify", &Make<actPaymentVerifyResponse>},
        {"actIAPPurchaseCancel", &Make<actIAPPurchaseCancelResponse>},
        {"actPlayerRegister", &Make<actPlayerRegisterResponse>},
        {"actPlayerLogin", &Make<actPlayerLoginResponse>},
        {"actAppVerify", &Make<actAppVerifyResponse>},
        {"retLatestLangBuild", &Make<retLatestLangBuildResponse>},
        {"retServerStatus", &Make<retServerStatusResponse>},
        {"retPlayerProfile", &Make<retPlayerProfileResponse>},
        {"retPlayerInventory", &Make<retPlayerInventoryResponse>},
        {"retPlayerDictionary", &Make<retPlayerDictionaryResponse>},
        {"retEvent", &Make<retEventResponse>},
        {"retNotice", &Make<retNoticeResponse>},
        {"retStickerNotice", &Make<retStickerNoticeResponse>},
        {"retRewardInbox", &Make<retRewardInboxResponse>},
        {"actRewardAccept", &Make<actRewardAcceptResponse>},
        {"actRewardAcceptAll", &Make<actRewardAcceptAllResponse>},
        {"retPlayerAchievement", &Make<retPlayerAchievementResponse>},
        {"actAcceptAchievementReward", &Make<actAcceptAchievementRewardResponse>},
        {"actFacebookUpdate", &Make<actFacebookUpdateResponse>},
        {"retPlayerFriend", &Make<retPlayerFriendResponse>},
        {"actPlayerRanking", &Make<actPlayerRankingResponse>},
        {"actHeartGiveaway", &Make<actHeartGiveawayResponse>},
        {"actHeartGiveawayAll", &Make<actHeartGiveawayAllResponse>},
        {"actFriendInvite", &Make<actFriendInviteResponse>},
        {"actFriendInviteAll", &Make<actFriendInviteAllResponse>},
        {"retFriendInviteRecord", &Make<retFriendInviteRecordResponse>},
    }};
    return table;
}

}  // namespace

// Compares whole names, case included, from the front, so the first of two equal names would win.
// An unknown name gives a null pointer, which callers must test before calling.
ReplyRegistry::Constructor ReplyRegistry::Find(std::string_view actionName) {
    const auto& table = Table();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.action == actionName; });
    return it == table.end() ? nullptr : it->make;
}

ReplyReadResult ReplyRegistry::Read(std::string_view actionName, ReplyDocument envelope,
                                    std::optional<NetworkException> exp) {
    ReplyReadResult result;
    const Constructor make = Find(actionName);
    if (!make) {
        result.error = "no reply class for action \"" + std::string(actionName) + "\"";
        return result;
    }
    try {
        // Assigned only when the constructor returns. If it throws, reply stays null and a handler
        // fills in the error, so a result never holds both.
        result.reply = make(std::move(envelope), std::move(exp));
    } catch (const ReplyFormatError& e) {
        result.error = e.what();
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
    }
    return result;
}

const std::vector<std::string>& ReplyRegistry::ActionNames() {
    // Built once, by the first call, in table order; later calls return a reference to the same
    // list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : Table()) out.emplace_back(e.action);
        return out;
    }();
    return names;
}

}  // namespace hexfeast
