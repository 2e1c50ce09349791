// Every action's request body against a fixture written from the server's key tables, byte for
// byte: key order, JSON types, null for an absent text, the omitted "signature", escaping.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "net/ConstantsDefinition.h"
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
#include "tests/net_protocol/FixtureFiles.h"

namespace hexfeast {
namespace {

// Checks outgoing requests through one table: each row pairs a factory for a request with the path
// and the fixture it must match. Cases builds the table, the instantiation turns each row into a
// test of its own, and MatchesFixture builds the request, then compares its JSON text, path and
// notification name. A separate test builds the table again and holds its paths against
// ConstantsDefinition::AllApiPaths, so an action listed there without a row here fails. The rows
// share nothing that changes, so the tests run in any order.
struct RequestCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores. An action with several rows therefore adds a suffix, as
    // actPlayerLoginWithoutRefreshId does.
    std::string name;
    // The path as the server publishes it, independent of the constants table.
    std::string path;
    // File name under requests/ without ".json". Rows whose bodies are equal share a file:
    // access_token_only serves many actions, and platform_zero serves both retIAPProduct and
    // actIAPPurchaseCancel. Editing such a file changes what all its rows expect.
    std::string fixture;
    // A factory and not a finished request, because gtest copies the parameters and a unique_ptr
    // member would make the row impossible to copy. The request is built only when the test calls
    // it.
    std::function<std::unique_ptr<BaseRequest>()> make;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RequestCase. Without it a failure would print the row as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

// R is named by the caller and Args are deduced by value, so each argument reaches the constructor
// with just the type written in the row. That is why rows spell out int64_t{3} or
// std::string("en"): a bare literal would be stored as an int or a const char pointer.
template <typename R, typename... Args>
std::function<std::unique_ptr<BaseRequest>()> Make(Args... args) {
    // Captures by copy, since the closure outlives this call and a captured reference would dangle
    // by the time the test runs. The copies are const inside the closure and are passed on as
    // lvalues, so calling it twice gives two equal requests.
    return [=] { return std::make_unique<R>(args...); };
}

// Sets the id and the quantity only; any other field of the entity keeps its default. The quantity
// is 64 bits wide so that a row can go beyond the 32-bit range, as 5000000000 does.
MascotInventoryEntity Mascot(std::string id, int64_t qty) {
    MascotInventoryEntity mascot;
    mascot.mascotId = std::move(id);
    mascot.qty = qty;
    return mascot;
}

// Builds one entity per id in the given order, with only rewardId set. An empty list gives an
// empty vector, which the actRewardAcceptAllEmpty row uses.
std::vector<RewardEntity> Rewards(std::vector<std::string> ids) {
    std::vector<RewardEntity> rewards;
    for (auto& id : ids) rewards.emplace_back().rewardId = id;
    return rewards;
}

// One token for all the rows that take one, so that requests with no other argument can share a
// single fixture. Make stores its own copy in each closure.
const std::string kTok = "tok-1";
using Ids = std::vector<std::string>;

// Returns a new table on each call; the instantiation and the coverage test each make their own. A
// new action needs a row here, and an action whose body varies with its input gets one row per
// variant: actPaymentVerify has a filled, an empty and an absent signature, where the last is an
// empty optional and not an empty string.
std::vector<RequestCase> Cases() {
    // Several values are picked for their limits. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, so an id passed through floating point would come out as ...992. 4294967297 is
    // 2^32 + 1 and would shrink to 1 in 32 bits. In the escaping row the byte 0xff can never occur
    // in valid UTF-8, so it tests how broken text is written. The bonus 4294967301 is 2^32 + 5, so
    // the cast in the actProductPurchase row leaves 5.
    return {
        {"actPlayerRegister", "/player/actPlayerRegister", "empty_object", Make<actPlayerRegisterRequest>()},
        {"actPlayerLogin", "/player/actPlayerLogin", "actPlayerLogin",
         Make<actPlayerLoginRequest>(std::string("r-123"), std::string("zh_Hant"))},
        {"actPlayerLoginWithoutRefreshId", "/player/actPlayerLogin", "actPlayerLogin_no_refresh_id",
         Make<actPlayerLoginRequest>(std::optional<std::string>(), std::string("en"))},
        {"actPlayerLoginEscaping", "/player/actPlayerLogin", "actPlayerLogin_escaping",
         Make<actPlayerLoginRequest>(std::string("q\"\\\b\f\n\r\t\x01\x7f/\u00e9\U0001F600"),
                                     std::string("bad\xffutf8"))},
        {"retPlayerProfile", "/player/retPlayerProfile", "access_token_only",
         Make<retPlayerProfileRequest>(kTok)},
        {"actFacebookUpdate", "/player/actFacebookUpdate", "actFacebookUpdate",
         Make<actFacebookUpdateRequest>(kTok, std::string("fb-9"), std::string("小熊 Bear"))},
        {"retPlayerInventory", "/inventory/retPlayerInventory", "access_token_only",
         Make<retPlayerInventoryRequest>(kTok)},
        {"retPlayerDictionary", "/inventory/retPlayerDictionary", "access_token_only",
         Make<retPlayerDictionaryRequest>(kTok)},
        {"actDessertEnjoyStart", "/game/actDessertEnjoyStart", "actDessertEnjoyStart",
         Make<actDessertEnjoyStartRequest>(kTok, std::string("dessert_07"))},
        {"actDessertEnjoyFinish", "/game/actDessertEnjoyFinish", "actDessertEnjoyFinish",
         Make<actDessertEnjoyFinishRequest>(kTok, Mascot("m1", 2))},
        {"actGameStartTutorial", "/game/actGameStart", "actGameStart_tutorial",
         Make<actGameStartRequest>(kTok, std::vector<MascotInventoryEntity>{}, true)},
        {"actGameStartTwoMascots", "/game/actGameStart", "actGameStart_two_mascots",
         Make<actGameStartRequest>(kTok, std::vector{Mascot("m1", 3), Mascot("m2", 5000000000)}, false)},
        {"actGameFinish", "/game/actGameFinish", "actGameFinish",
         Make<actGameFinishRequest>(kTok, int64_t{4294967296123}, int64_t{1500}, int64_t{320}, int64_t{42})},
        {"actGamePostFinish", "/game/actGamePostFinish", "actGamePostFinish",
         Make<actGamePostFinishRequest>(kTok, std::string("res-77"), int64_t{3})},
        {"retMainGameMascot", "/game/retMainGameMascot", "access_token_only",
         Make<retMainGameMascotRequest>(kTok)},
        {"retRewardInbox", "/reward/retRewardInbox", "access_token_only", Make<retRewardInboxRequest>(kTok)},
        {"actRewardAccept", "/reward/actRewardAccept", "actRewardAccept",
         Make<actRewardAcceptRequest>(kTok, std::string("rw-1"))},
        {"actRewardAcceptAllThree", "/reward/actRewardAcceptAll", "actRewardAcceptAll_three",
         Make<actRewardAcceptAllRequest>(kTok, Rewards({"rw-1", "rw-2", "rw-3"}))},
        {"actRewardAcceptAllEmpty", "/reward/actRewardAcceptAll", "actRewardAcceptAll_empty",
         Make<actRewardAcceptAllRequest>(kTok, Rewards({}))},
        {"retNotice", "/event/retNotice", "retNotice", Make<retNoticeRequest>(kTok, std::string("jp"))},
        {"retEvent", "/event/retEvent", "access_token_only", Make<retEventRequest>(kTok)},
        {"retIAPProduct", "/iap/retIAPProduct", "platform_zero", Make<retIAPProductRequest>(kTok)},
        {"actPaymentVerifyWithSignature", "/iap/actPaymentVerify", "actPaymentVerify_signature",
         Make<actPaymentVerifyRequest>(kTok, int32_t{0}, std::string(R"({"orderId":"GPA.1"})"),
                                       std::string("rt-5"), std::string("sig=="))},
        {"actPaymentVerifyEmptySignature", "/iap/actPaymentVerify", "actPaymentVerify_empty_signature",
         Make<actPaymentVerifyRequest>(kTok, int32_t{1}, std::string("payload"), std::string("rt-5"),
                                       std::string())},
        {"actPaymentVerifyNoSignature", "/iap/actPaymentVerify", "actPaymentVerify_other_store",
         Make<actPaymentVerifyRequest>(kTok, int32_t{-1}, std::string(), std::string("rt-5"),
                                       std::optional<std::string>())},
        {"actIAPProductPurchase", "/iap/actIAPProductPurchase", "actIAPProductPurchase",
         Make<actIAPProductPurchaseRequest>(kTok, std::string("gem_pack_1"), int32_t{7})},
        {"actIAPPurchaseCancel", "/iap/actIAPPurchaseCancel", "platform_zero",
         Make<actIAPPurchaseCancelRequest>(kTok)},
        {"actGachaDraw", "/gacha/actGachaDraw", "actGachaDraw",
         Make<actGachaDrawRequest>(kTok, std::string("gacha_general"), std::string("combo_10"), int64_t{0})},
        {"retGachaPool", "/gacha/retGachaPool", "access_token_only", Make<retGachaPoolRequest>(kTok)},
        {"actAppVerify", "/control/actAppVerify", "actAppVerify",
         Make<actAppVerifyRequest>(std::string("1.0.0"), std::string("0"))},
        {"retServerStatus", "/control/retServerStatus", "empty_object", Make<retServerStatusRequest>()},
        {"retLatestLangBuild", "/control/retLatestLangBuild", "retLatestLangBuild",
         Make<retLatestLangBuildRequest>(std::string("zh_Hant"), std::string("init"), true)},
        {"actFriendInvite", "/social/actFriendInvite", "actFriendInvite",
         Make<actFriendInviteRequest>(kTok, std::string("fb-2"))},
        {"actFriendInviteAll", "/social/actFriendInviteAll", "facebook_ids_two",
         Make<actFriendInviteAllRequest>(kTok, Ids{"fb-2", "fb-3"})},
        {"retFriendInviteRecord", "/social/retFriendInviteRecord", "access_token_only",
         Make<retFriendInviteRecordRequest>(kTok)},
        {"actDessertShare", "/social/actDessertShare", "access_token_only",
         Make<actDessertShareRequest>(kTok)},
        {"retDessertShareEntitle", "/social/retDessertShareEntitle", "access_token_only",
         Make<retDessertShareEntitleRequest>(kTok)},
        {"retPlayerFriend", "/social/retPlayerFriend", "facebook_ids_two",
         Make<retPlayerFriendRequest>(kTok, Ids{"fb-2", "fb-3"})},
        {"actHeartGiveaway", "/social/actHeartGiveaway", "actHeartGiveaway",
         Make<actHeartGiveawayRequest>(kTok, int64_t{9007199254740993})},
        {"actHeartGiveawayAll", "/social/actHeartGiveawayAll", "actHeartGiveawayAll",
         Make<actHeartGiveawayAllRequest>(kTok, std::vector<int64_t>{11, 4294967297})},
        {"actPlayerRanking", "/social/actPlayerRanking", "actPlayerRanking",
         Make<actPlayerRankingRequest>(kTok, Ids{"fb-2"})},
        {"retGameProduct", "/shop/retGameProduct", "retGameProduct",
         Make<retGameProductRequest>(kTok, int64_t{0})},
        // The shop narrows an event bonus beyond 32 bits to its low 32 bits before it builds the request.
        {"actProductPurchase", "/shop/actProductPurchase", "actProductPurchase",
         Make<actProductPurchaseRequest>(kTok, std::string("coin_pack"),
                                         static_cast<int32_t>(static_cast<uint32_t>(int64_t{4294967301})))},
        {"retStickerNotice", "/notice/retStickerNotice", "retStickerNotice",
         Make<retStickerNoticeRequest>(int32_t{0}, std::string("zh_Hant"))},
        {"retPlayerAchievement", "/achieve/retPlayerAchievement", "access_token_only",
         Make<retPlayerAchievementRequest>(kTok)},
        {"actAcceptAchievementReward", "/achieve/actAcceptAchievementReward", "actAcceptAchievementReward",
         Make<actAcceptAchievementRewardRequest>(kTok, std::string("pg-4"))},
    };
}

// Needs no members, as it only ties the suite to its parameter type. The plain TESTs below may
// reuse the name because the parameterised suite is registered as Actions/RequestBodyTest, a
// different suite to gtest.
class RequestBodyTest : public testing::TestWithParam<RequestCase> {};

TEST_P(RequestBodyTest, MatchesFixture) {
    const RequestCase& c = GetParam();
    const std::unique_ptr<BaseRequest> request = c.make();
    std::string expected = test::ReadFixture("requests/" + c.fixture + ".json");
    // Has to be an ASSERT: it ends the test before back() is called, which is undefined on an
    // empty string.
    ASSERT_FALSE(expected.empty()) << c.fixture;
    // Drops a single final newline, so a fixture may end with one like other text files. Further
    // blank lines or spaces stay in and make the comparison fail.
    if (expected.back() == '\n') expected.pop_back();
    // Compares text and not parsed JSON, since parsing would hide differences in key order,
    // spacing and escaping.
    EXPECT_EQ(request->toJsonText(), expected);
    // A second call builds the same body again (a manual retry resends it).
    EXPECT_EQ(request->toJsonText(), expected);
    // The expected path is the literal from the row; taking it from the constants would compare
    // them with themselves.
    EXPECT_EQ(request->getAPIPath(), c.path);
    // The name seen through the base class must be the API name plus the suffix, for example
    // actGameStart_NOTIFICATION.
    EXPECT_EQ(request->getNotificationNameFromBase(), request->getAPIName() + "_NOTIFICATION");
}

// The lambda names each test after its row, giving
// Actions/RequestBodyTest.MatchesFixture/actGachaDraw, so one action can be picked with a gtest
// filter.
INSTANTIATE_TEST_SUITE_P(Actions, RequestBodyTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

TEST(RequestBodyTest, EveryActionIsCovered) {
    // A set, so the three actPlayerLogin rows count as one path.
    std::set<std::string> covered;
    for (const RequestCase& c : Cases()) covered.insert(c.path);
    // Uses EXPECT so that one run reports each uncovered path. The lookup converts to std::string
    // because this set cannot search by string_view.
    for (std::string_view path : ConstantsDefinition::AllApiPaths)
        EXPECT_TRUE(covered.count(std::string(path))) << path;
    // Checks the other direction: with each listed path covered, a row whose path is not in the
    // constants would make the set larger than the list.
    EXPECT_EQ(covered.size(), ConstantsDefinition::AllApiPaths.size());
}

// The names are read from static functions, with no request object built, so a listener can be
// registered before there is anything to send.
TEST(RequestBodyTest, NotificationNamesAreKnownBeforeSending) {
    EXPECT_EQ(actGameStartRequest::getNotificationName(), "actGameStart_NOTIFICATION");
    EXPECT_EQ(actGameFinishRequest::getNotificationName(), "actGameFinish_NOTIFICATION");
    EXPECT_EQ(actHeartGiveawayAllRequest::getNotificationName(), "actHeartGiveawayAll_NOTIFICATION");
    // The API name is what follows the last slash; text without a slash, as on the next line,
    // comes back whole.
    EXPECT_EQ(BaseRequest::getAPINameFromPath("/game/actGameStart"), "actGameStart");
    EXPECT_EQ(BaseRequest::getAPINameFromPath("actGameStart"), "actGameStart");
}

}  // namespace
}  // namespace hexfeast
