// Reply records read from fixture envelopes: values beyond 32 bits, optional keys absent or
// null, and the keys that differ between records that look alike.
#include <gtest/gtest.h>

#include "net/ReplyRegistry.h"
#include "net/actAcceptAchievementReward.h"
#include "net/actAppVerify.h"
#include "net/actDessertEnjoyStart.h"
#include "net/actFriendInviteAll.h"
#include "net/actGachaDraw.h"
#include "net/actGameFinish.h"
#include "net/actGamePostFinish.h"
#include "net/actGameStart.h"
#include "net/actPaymentVerify.h"
#include "net/actPlayerRanking.h"
#include "net/actPlayerRegister.h"
#include "net/actProductPurchase.h"
#include "net/actRewardAcceptAll.h"
#include "net/retDessertShareEntitle.h"
#include "net/retEvent.h"
#include "net/retGachaPool.h"
#include "net/retGameProduct.h"
#include "net/retIAPProduct.h"
#include "net/retLatestLangBuild.h"
#include "net/retMainGameMascot.h"
#include "net/retPlayerAchievement.h"
#include "net/retPlayerDictionary.h"
#include "net/retPlayerFriend.h"
#include "net/retPlayerInventory.h"
#include "net/retPlayerProfile.h"
#include "net/retRewardInbox.h"
#include "net/retServerStatus.h"
#include "tests/net_protocol/ReplyTestSupport.h"

namespace hexfeast {
namespace {

using test::DecodeFixture;
using test::ReplyAs;
using test::ReplyFixture;
using Type = ResourceEntity::ResourceType;

// Decodes fixture envelopes and short inline ones, then compares the fields of the resulting
// records with expected values. Two parameterized tests run over the action names in the registry,
// so a newly registered action is covered at once and needs a fixture of its own. The later tests
// go record by record: which key a value comes from, what an absent or null key turns into, and
// whether large numbers stay whole. At and Res build the expected dates and resources. One test
// replaces the process-wide clock of ServerDate and has to put it back.
DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    using namespace std::chrono;
    // sys_days is midnight UTC of the day and the time parts are added to it, so At(2024, 5, 6)
    // alone means 2024-05-06 00:00:00.
    return DateTime(sys_days(year{y} / month{mo} / day{d})) + hours(h) + minutes(mi) + seconds(s);
}

// Lets a test compare a whole resource in one EXPECT_EQ. Pass std::nullopt as the id for a
// resource that names none, such as an amount of gems or coins.
ResourceEntity Res(Type type, std::optional<std::string> id, int64_t qty) {
    ResourceEntity resource;
    resource.resourceType = type;
    resource.resourceId = std::move(id);
    resource.resourceQuantity = qty;
    return resource;
}

class EveryActionTest : public testing::TestWithParam<std::string> {};

// The baseline for each action: its fixture has status 0, decodes, and yields a record without an
// exception.
TEST_P(EveryActionTest, FixtureDecodesToItsRecord) {
    const DecodedEnvelope decoded = DecodeFixture(GetParam());
    ASSERT_TRUE(decoded.ok()) << decoded.detail;
    ASSERT_NE(decoded.reply, nullptr);
    EXPECT_FALSE(decoded.reply->hasException());
    EXPECT_EQ(decoded.reply->getStatus(), 0);
    // The leading slash makes the action the whole last segment of the path; without it a longer
    // name with the same ending would pass too.
    EXPECT_TRUE(decoded.reply->getApiName().ends_with("/" + GetParam()));
}

// A non-zero status reaches the record as its exception; the data is not read, even when it
// would be unreadable.
TEST_P(EveryActionTest, ServerFailureLeavesDataUnread) {
    // A "data" of 17 is no object and could not be read as a record, so success here shows that
    // the status is looked at first.
    const DecodedEnvelope decoded =
        EnvelopeDecoder::DecodeJson(GetParam(), R"({"status":27005,"exception":"no such player","data":17})");
    // ok() speaks of decoding alone. A failure reported by the server is still a decoded reply,
    // and callers must ask hasException() as well.
    ASSERT_TRUE(decoded.ok()) << decoded.detail;
    ASSERT_TRUE(decoded.reply->hasException());
    const NetworkException& e = *decoded.reply->getException();
    EXPECT_EQ(e.errorCode, 27005);
    EXPECT_EQ(e.errorMsg, "no such player");
    EXPECT_EQ(e.errorType, NetworkErrorType::HttpError);
    EXPECT_EQ(decoded.reply->getStatus(), 27005);
    EXPECT_FALSE(decoded.needsReload());
}

// The action name serves as the test name, so it has to be made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Actions, EveryActionTest, testing::ValuesIn(ReplyRegistry::ActionNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The loop finds a path without a record, and the equal sizes catch a surplus entry in the
// registry that no path leads to.
TEST(ReplyRegistryTest, HoldsEveryAction) {
    EXPECT_EQ(ReplyRegistry::ActionNames().size(), ConstantsDefinition::AllApiPaths.size());
    for (std::string_view path : ConstantsDefinition::AllApiPaths) {
        EXPECT_NE(ReplyRegistry::Find(BaseRequest::getAPINameFromPath(path)), nullptr) << path;
    }
    // An unknown name gives a null pointer, which callers have to check before use.
    EXPECT_EQ(ReplyRegistry::Find("actNothing"), nullptr);
}

// After a server failure the lists are none rather than empty. An empty list belongs to a
// successful reply that had nothing to list, so the two states can be told apart.
TEST(ServerFailureTest, RecordKeepsInitialValuesAndNoLists) {
    const auto start = EnvelopeDecoder::DecodeJson("actGameStart", R"({"status":27005})");
    const auto& s = ReplyAs<actGameStartResponse>(start);
    EXPECT_FALSE(s.m_bonusEventList);
    EXPECT_FALSE(s.m_mascotEventList);
    // With no "exception" key there is still an exception object, made from the status; just its
    // message is none.
    EXPECT_EQ(s.getException()->errorMsg, std::nullopt);

    // A null "exception" is accepted and read like an absent one, whereas a number there makes the
    // envelope invalid.
    const auto verify = EnvelopeDecoder::DecodeJson("actAppVerify", R"({"status":5,"exception":null})");
    const auto& v = ReplyAs<actAppVerifyResponse>(verify);
    EXPECT_FALSE(v.assetLink);
    EXPECT_FALSE(v.isForceUpdate);
    EXPECT_FALSE(v.assetHost);

    const auto profile = EnvelopeDecoder::DecodeJson("retPlayerProfile", R"({"status":5})");
    const auto& p = ReplyAs<retPlayerProfileResponse>(profile);
    EXPECT_FALSE(p.playerEntity);
    // The date was never read, so it still holds its initial value, the minimum date.
    EXPECT_EQ(p.serverDate, ServerDate::MinValue());
}

// Codes 11000 and 20004 ask for a reload whether or not a message comes with them. The
// neighbouring 11001 does not, so the codes are matched exactly and not as a range.
TEST(ServerFailureTest, ReloadCodesAreMarked) {
    for (const char* text : {R"({"status":11000,"exception":"x"})", R"({"status":20004})"}) {
        const DecodedEnvelope decoded = EnvelopeDecoder::DecodeJson("actPlayerLogin", text);
        EXPECT_TRUE(decoded.ok());
        EXPECT_TRUE(decoded.needsReload()) << text;
    }
    EXPECT_FALSE(EnvelopeDecoder::DecodeJson("actPlayerLogin", R"({"status":11001})").needsReload());
}

TEST(GameRepliesTest, GameStartListsBonusesAndSkills) {
    const auto decoded = DecodeFixture("actGameStart");
    const auto& r = ReplyAs<actGameStartResponse>(decoded);
    ASSERT_EQ(r.m_bonusEventList->size(), 1u);
    EXPECT_EQ(r.m_bonusEventList->at(0).effectType, 5);
    EXPECT_EQ(r.m_bonusEventList->at(0).amplitude, 10);
    ASSERT_EQ(r.m_mascotEventList->size(), 2u);
    EXPECT_EQ(r.m_mascotEventList->at(0).mascotID, "m1");
    // A skill without a mascot id keeps its row; the id is none and the other fields are still
    // filled.
    EXPECT_EQ(r.m_mascotEventList->at(1).mascotID, std::nullopt);
    EXPECT_EQ(r.m_mascotEventList->at(1).skillType, 3);
}

TEST(GameRepliesTest, GameFinishCarriesWholeValuesAndEventRewards) {
    const auto decoded = DecodeFixture("actGameFinish");
    const auto& r = ReplyAs<actGameFinishResponse>(decoded);
    EXPECT_EQ(r.resultID, "res-77");
    // 6442450944 is 2^32 + 2^31. Its low 32 bits alone would give 2147483648, which does not even
    // fit a signed 32-bit integer.
    EXPECT_EQ(r.gold, 6442450944);
    EXPECT_EQ(r.score, 4294967296123);
    EXPECT_EQ(r.maxCombo, 42);
    EXPECT_EQ(r.newLevelBonusAmplitude, 5);
    EXPECT_TRUE(r.levelUp && r.highScore && !r.weeklyHighScore);
    ASSERT_EQ(r.bonusScoreList->size(), 2u);
    EXPECT_EQ(r.bonusScoreList->at(1).bonusID, "lv");
    EXPECT_EQ(r.bonusGoldList->at(0).bonus, 1073741824);
    ASSERT_EQ(r.lvUpRewardList->size(), 2u);
    EXPECT_EQ(r.lvUpRewardList->at(1).resourceId, "m4");
    ASSERT_EQ(r.eventRewardList->size(), 2u);
    EXPECT_EQ(r.eventRewardList->at(0).eventId, "race-1");
    EXPECT_EQ(r.eventRewardList->at(0).resType, Type::Event_Ticket);
    // "event_id" is not the key: the id stays none. The type keeps the low 32 bits of the number.
    EXPECT_EQ(r.eventRewardList->at(1).eventId, std::nullopt);
    EXPECT_EQ(r.eventRewardList->at(1).resType, Type::Coin);
    EXPECT_EQ(r.eventRewardList->at(1).res_qty, 3);
}

// Runs twice, with "event_reward" erased and with it set to null. Both must give a list that is
// present and empty, so code that walks the list needs no extra check after a success.
TEST(GameRepliesTest, GameFinishWithoutEventRewardsGivesEmptyList) {
    for (const bool asNull : {false, true}) {
        nlohmann::json envelope = ReplyFixture("actGameFinish");
        auto& result = envelope["data"]["game_result"];
        if (asNull) {
            result["event_reward"] = nullptr;
        } else {
            result.erase("event_reward");
        }
        // This key stays present with an empty array, which must lead to the same result as the
        // absent or null one above.
        result["level_up_reward"] = nlohmann::json::array();
        const auto decoded = EnvelopeDecoder::DecodeEnvelope("actGameFinish", envelope);
        const auto& r = ReplyAs<actGameFinishResponse>(decoded);
        // The optional is checked before it is dereferenced; ASSERT stops the test here, where
        // EXPECT would go on into an empty optional.
        ASSERT_TRUE(r.eventRewardList);
        EXPECT_TRUE(r.eventRewardList->empty());
        ASSERT_TRUE(r.lvUpRewardList);
        EXPECT_TRUE(r.lvUpRewardList->empty());
    }
}

// The two bonus lists are read independently: the score list is present but empty while the gold
// list has an entry.
TEST(GameRepliesTest, PostFinishIsReadWithoutFinishOnlyKeys) {
    const auto decoded = DecodeFixture("actGamePostFinish");
    const auto& r = ReplyAs<actGamePostFinishResponse>(decoded);
    EXPECT_EQ(r.gold, 2400);
    EXPECT_EQ(r.goldBonusAmplitude, 100);
    EXPECT_TRUE(r.bonusScoreList->empty());
    EXPECT_EQ(r.bonusGoldList->at(0).bonusType, 2);
    EXPECT_TRUE(r.weeklyHighScore);
}

TEST(GameRepliesTest, SkillStrengthsComeFromFirstSkillOnly) {
    const auto decoded = DecodeFixture("retMainGameMascot");
    const auto& r = ReplyAs<retMainGameMascotResponse>(decoded);
    ASSERT_EQ(r.mascotSkillInfos->size(), 2u);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    EXPECT_EQ(r.mascotSkillInfos->at(0).effectValue, (std::vector<int64_t>{5, 10, 15}));
    // The third strength is at index 3 - 1 = 2, hence 15; the order of the array in the reply must
    // be kept.
    EXPECT_EQ(r.mascotSkillInfos->at(0).effectValue.at(3 - 1), 15);
    EXPECT_EQ(r.mascotSkillInfos->at(1).mascotID, std::nullopt);
    // A mascot without strengths is still listed. That differs from an empty "skill" array, which
    // makes the whole reply unreadable.
    EXPECT_TRUE(r.mascotSkillInfos->at(1).effectValue.empty());
}

// Two replies describe a combo with look-alike keys but take the price from different places. A
// shared reader for both would get one of them wrong.
TEST(CollectionRepliesTest, PoolComboPriceIsInlineAndDrawPriceIsNested) {
    const auto pool = DecodeFixture("retGachaPool");
    const auto& p = ReplyAs<retGachaPoolResponse>(pool);
    const GachaPoolEntity& general = p.poolList->at(0);
    EXPECT_EQ(general.poolID, "gacha_general");
    ASSERT_EQ(general.comboList.size(), 2u);
    // The combo's own "res_type"/"res_qty" make the price; its "cost" object is not read.
    EXPECT_EQ(general.comboList[0].cost, Res(Type::Gem, std::nullopt, 30));
    EXPECT_EQ(general.comboList[1].cost, Res(Type::Coin, std::nullopt, 5000));
    // The discount is kept as a field of its own beside the cost.
    EXPECT_EQ(general.comboList[1].eventDiscount, 500);
    EXPECT_EQ(general.comboList[1].drawCount, 10);
    EXPECT_EQ(general.groupList.at(0).gachaUnit.at(0).resourceId, "d1");

    const auto draw = DecodeFixture("actGachaDraw");
    const auto& d = ReplyAs<actGachaDrawResponse>(draw);
    // Here "cost" is the price; the combo's inline resource keys are not.
    EXPECT_EQ(d.drawCost, Res(Type::Gem, std::nullopt, 90));
    // The count is 3 although the id ends in 10, so it is read from its own key and not worked out
    // from the id.
    EXPECT_EQ(d.drawCount, 3);
    EXPECT_EQ(d.gachaId, "combo_10");
    ASSERT_EQ(d.drawResource->size(), 3u);
    EXPECT_EQ(d.drawResource->at(2), Res(Type::Mascot, "m7", 2));
}

// The count here is under "qty", while the player's inventory uses "quantity" for the same
// MascotInventoryEntity. Reading either with the other's key fails on a required number.
TEST(CollectionRepliesTest, DessertMascotsUseQtyKey) {
    const auto decoded = DecodeFixture("actDessertEnjoyStart");
    const auto& r = ReplyAs<actDessertEnjoyStartResponse>(decoded);
    EXPECT_EQ(r.dessert->dessertId, "d1");
    ASSERT_EQ(r.dessert->mascots.size(), 2u);
    EXPECT_EQ(r.dessert->mascots[0], (MascotInventoryEntity{"m1", 2}));
    EXPECT_EQ(r.dessert->mascots[1], (MascotInventoryEntity{std::nullopt, 1}));
}

TEST(CollectionRepliesTest, ShareEntitlementWithoutDate) {
    const auto decoded = DecodeFixture("retDessertShareEntitle");
    const auto& r = ReplyAs<retDessertShareEntitleResponse>(decoded);
    EXPECT_FALSE(r.isEntitle);
    // A missing share date is a normal state and gives none, not a minimum date and not a failure.
    EXPECT_EQ(r.shareDate, std::nullopt);
}

TEST(ShopRepliesTest, GameProductPricesAreNestedAndIapProductsInline) {
    const auto game = DecodeFixture("retGameProduct");
    const GameProductEntity& g = ReplyAs<retGameProductResponse>(game).productList->at(0);
    EXPECT_EQ(g.cost, Res(Type::Gem, std::nullopt, 10));
    EXPECT_EQ(g.content, Res(Type::Heart, std::nullopt, 5));
    // Product dates stay text, exactly as sent with their milliseconds, unlike event dates, which
    // are parsed into points in time.
    EXPECT_EQ(g.startDate, "2024-03-01 00:00:00.000");
    EXPECT_EQ(g.endDate, std::nullopt);
    // 4294967301 is 2^32 + 5, so a value cut to 32 bits would look like a believable 5.
    EXPECT_EQ(g.event_bonus, 4294967301);

    const auto iap = DecodeFixture("retIAPProduct");
    const IapProductEntity& i = ReplyAs<retIAPProductResponse>(iap).productList->at(0);
    EXPECT_EQ(i.resourceType, 2);
    EXPECT_EQ(i.resourceQty, 120);
    EXPECT_EQ(i.resourceId, std::nullopt);
    EXPECT_EQ(i.startDate, std::nullopt);
    EXPECT_EQ(i.skuId, "com.example.gems1");
}

TEST(ShopRepliesTest, PaymentRepeatDefaultsToFalse) {
    nlohmann::json envelope = ReplyFixture("actPaymentVerify");
    // Decoded before "repeat" is added to the envelope below; swapping the two steps would lose
    // the case of the absent key.
    const auto plain = EnvelopeDecoder::DecodeEnvelope("actPaymentVerify", envelope);
    const auto& p = ReplyAs<actPaymentVerifyResponse>(plain);
    EXPECT_FALSE(p.isRepeat);
    EXPECT_EQ(p.orderId, "GPA.1");
    EXPECT_EQ(p.resourcesList->at(0).resourceQuantity, 132);

    envelope["data"]["iap_result"]["repeat"] = true;
    const auto repeated = EnvelopeDecoder::DecodeEnvelope("actPaymentVerify", envelope);
    EXPECT_TRUE(ReplyAs<actPaymentVerifyResponse>(repeated).isRepeat);

    const auto purchase = DecodeFixture("actProductPurchase");
    // The list must exist even though nothing is in it; the next line dereferences it.
    ASSERT_TRUE(ReplyAs<actProductPurchaseResponse>(purchase).resourceList);
    EXPECT_TRUE(ReplyAs<actProductPurchaseResponse>(purchase).resourceList->empty());
}

TEST(AccountRepliesTest, RegistrationPlayerWithoutOptionalParts) {
    const auto decoded = DecodeFixture("actPlayerRegister");
    const auto& r = ReplyAs<actPlayerRegisterResponse>(decoded);
    EXPECT_EQ(r.refreshId, "r-123");
    // 8589934593 is 2 * 2^32 + 1; cut to 32 bits, this player id would turn into 1.
    EXPECT_EQ(r.playerEntity->playerId, 8589934593);
    EXPECT_EQ(r.playerEntity->heart, 5);
    EXPECT_EQ(r.playerEntity->heartCoverTime, 600);
    // Without a usage date the player gets the minimum date, while the absent profile and dessert
    // parts below become none.
    EXPECT_EQ(r.playerEntity->usageDate, ServerDate::MinValue());
    EXPECT_FALSE(r.playerEntity->socialProfile);
    EXPECT_FALSE(r.playerEntity->gameProfile);
    EXPECT_FALSE(r.playerEntity->currentDessert);
}

TEST(AccountRepliesTest, AssetLinksKeepOrderAndDefaultToEmpty) {
    const auto verify = DecodeFixture("actAppVerify");
    const auto& v = ReplyAs<actAppVerifyResponse>(verify);
    // The build is held as text. As a number it is 2^53 + 1, which a double would round to
    // 9007199254740992.
    EXPECT_EQ(v.lastestAppBuild, "9007199254740993");
    EXPECT_TRUE(v.isOptionalUpdate);
    // A null link keeps its place as none, so the positions of later links do not shift. A number
    // in the list would make the reply unreadable instead.
    EXPECT_EQ(v.assetLink, (std::vector<std::optional<std::string>>{"packs/base.parcel", std::nullopt,
                                                                    "packs/extra.parcel"}));

    const auto lang = DecodeFixture("retLatestLangBuild");
    const auto& l = ReplyAs<retLatestLangBuildResponse>(lang);
    EXPECT_EQ(l.latest_lang_build, "12");
    // The list is present and empty here, in contrast to the asset link list after a server
    // failure, which is none.
    ASSERT_TRUE(l.assetLink);
    EXPECT_TRUE(l.assetLink->empty());

    const auto status = DecodeFixture("retServerStatus");
    const auto& s = ReplyAs<retServerStatusResponse>(status);
    EXPECT_EQ(s.serverStatus, 2);
    EXPECT_EQ(s.startDate, "2024-05-01 02:00:00.123");
}

TEST(PlayerRepliesTest, ProfileReadsGameStatAndDates) {
    // The local date is taken from this clock while the reply is decoded, so the clock must be set
    // before DecodeFixture runs.
    ServerDate::SetUtcClock([] { return At(2024, 5, 1, 12, 0, 7); });
    const auto decoded = DecodeFixture("retPlayerProfile");
    // The clock is shared by the whole process. It is taken off right after decoding, before any
    // assertion can end the test early and leave it in place for later tests.
    ServerDate::SetUtcClock(nullptr);
    const auto& r = ReplyAs<retPlayerProfileResponse>(decoded);
    // The server date comes from the reply and the local date from the clock; the different times,
    // 12:34:56 and 12:00:07, show that neither is copied from the other.
    EXPECT_EQ(r.serverDate, At(2024, 5, 1, 12, 34, 56));
    EXPECT_EQ(r.localDate, At(2024, 5, 1, 12, 0, 7));
    const PlayerEntity& p = *r.playerEntity;
    // 12884901888 is 3 * 2^32, so the low 32 bits alone would read as 0.
    EXPECT_EQ(p.gold, 12884901888);
    EXPECT_EQ(p.usageDate, At(2024, 5, 1, 12, 0, 0));
    // The player record's high scores are under "game_stat"; its "game_profile" is not read.
    EXPECT_EQ(p.gameProfile, GameProfileEntity(4294967296123, 300));
    EXPECT_EQ(p.socialProfile->facebookName, "小熊");
    EXPECT_TRUE(p.currentDessert->mascots.empty());
}

TEST(PlayerRepliesTest, InventoryCountsComeFromQuantity) {
    const auto decoded = DecodeFixture("retPlayerInventory");
    const auto& r = ReplyAs<retPlayerInventoryResponse>(decoded);
    ASSERT_EQ(r.dessertList->size(), 2u);
    EXPECT_EQ(r.dessertList->at(0).qty, 3);
    // This is exactly 2^32, which would become 0 in 32 bits and look like an item the player has
    // run out of.
    EXPECT_EQ(r.dessertList->at(1).qty, 4294967296);
    EXPECT_EQ(r.mascotList->at(0), (MascotInventoryEntity{"m1", 2}));

    // Empty arrays in a successful reply give lists that are present and empty.
    const auto empty = EnvelopeDecoder::DecodeJson("retPlayerInventory",
                                                   R"({"status":0,"data":{"dessert":[],"mascot":[]}})");
    const auto& e = ReplyAs<retPlayerInventoryResponse>(empty);
    ASSERT_TRUE(e.dessertList && e.mascotList);
    EXPECT_TRUE(e.dessertList->empty() && e.mascotList->empty());

    const auto album = DecodeFixture("retPlayerDictionary");
    const auto& a = ReplyAs<retPlayerDictionaryResponse>(album);
    EXPECT_TRUE(a.dessertList->at(0).isUnlock);
    EXPECT_FALSE(a.dessertList->at(1).isUnlock);
    EXPECT_EQ(a.mascotList->at(0).mascotId, "m1");
}

TEST(PlayerRepliesTest, EventsParseTheirDateForms) {
    const auto decoded = DecodeFixture("retEvent");
    const auto& r = ReplyAs<retEventResponse>(decoded);
    ASSERT_EQ(r.eventList->size(), 2u);
    const EventEntity& rank = r.eventList->at(0);
    EXPECT_EQ(rank.effectTypeIndex, EffectType::RANK_EVENT);
    // Event dates compare as points in time. At without a time means midnight, so the first event
    // runs from the start of April 29 to the start of May 6.
    EXPECT_EQ(rank.startDate, At(2024, 4, 29));
    EXPECT_EQ(rank.endDate, At(2024, 5, 6));
    const EventEntity& time = r.eventList->at(1);
    EXPECT_EQ(time.effectTypeIndex, EffectType::GAME_TIME);
    EXPECT_EQ(time.eventName, std::nullopt);
    EXPECT_EQ(time.startDate, At(2024, 5, 1));
    EXPECT_EQ(time.endDate, At(2024, 5, 2));
}

// Writes a profile to text and reads it back. The exact string also pins the key names and their
// order, with no spaces between the parts.
TEST(PlayerRepliesTest, GameProfileTextReadsBack) {
    const GameProfileEntity profile(1200, 300);
    EXPECT_EQ(profile.toJson(), R"({"lifetime_highscore":1200,"weekly_highscore":300})");
    EXPECT_EQ(GameProfileEntity(*ProtocolJson::Parse(profile.toJson())), profile);
}

// A reward may carry its resource in a nested "gameResource" object or in keys of its own. Both
// forms must end in the same resourceEntity, so later code need not know which was sent.
TEST(RewardRepliesTest, NestedAndFlatRewardsAreEqual) {
    const auto decoded = DecodeFixture("retRewardInbox");
    const auto& r = ReplyAs<retRewardInboxResponse>(decoded);
    ASSERT_EQ(r.rewardList->size(), 3u);
    const RewardEntity& nested = r.rewardList->at(0);
    const RewardEntity& flat = r.rewardList->at(1);
    EXPECT_EQ(nested.resourceEntity, flat.resourceEntity);
    EXPECT_EQ(nested.resourceEntity, Res(Type::Gem, std::nullopt, 10));
    EXPECT_EQ(nested.expiryDate, "2024-06-01 00:00:00.000");
    EXPECT_EQ(flat.description, std::nullopt);
    // A null "gameResource" falls back to the flat keys.
    EXPECT_EQ(r.rewardList->at(2).resourceEntity.resourceType, Type::Event_Ticket);

    // Copying a reward must copy its resource too. Were the resource shared, setting 99 on the
    // copy would also change the original's 10.
    RewardEntity copy = nested;
    copy.resourceEntity.resourceQuantity = 99;
    EXPECT_EQ(nested.resourceEntity.resourceQuantity, 10);
}

// The second row shows what happens when the expected keys are not found: texts and dates become
// none and the count becomes 0, but the row is kept and the reply still decodes.
TEST(RewardRepliesTest, AchievementKeysAreCamelCase) {
    const auto decoded = DecodeFixture("retPlayerAchievement");
    const auto& r = ReplyAs<retPlayerAchievementResponse>(decoded);
    ASSERT_EQ(r.achieveList->size(), 2u);
    const AchievementEntity& done = r.achieveList->at(0);
    EXPECT_EQ(done.progressId, "pg-4");
    EXPECT_EQ(done.achievementId, "ach_play_10");
    EXPECT_EQ(done.requireQty, 10);
    EXPECT_EQ(done.completeDate, std::nullopt);
    EXPECT_TRUE(done.complete && !done.accept);
    const AchievementEntity& snake = r.achieveList->at(1);
    EXPECT_EQ(snake.progressId, std::nullopt);
    EXPECT_EQ(snake.achievementId, std::nullopt);
    EXPECT_EQ(snake.requireQty, 0);
    EXPECT_EQ(snake.startDate, std::nullopt);
    // The reward list may be empty, but its "reward" key must be there; erasing it makes the reply
    // unreadable.
    EXPECT_TRUE(snake.rewardList.empty());
}

// Accepting rewards yields plain resources, while accepting an achievement yields reward records
// with an id and a resource inside. The lists have different element types and can't be swapped.
TEST(RewardRepliesTest, AcceptsReadResourcesAndAchievementRewardsReadRewards) {
    const auto all = DecodeFixture("actRewardAcceptAll");
    EXPECT_EQ(ReplyAs<actRewardAcceptAllResponse>(all).resoureList->size(), 2u);
    const auto achievement = DecodeFixture("actAcceptAchievementReward");
    const auto& a = ReplyAs<actAcceptAchievementRewardResponse>(achievement);
    ASSERT_EQ(a.rewardList->size(), 1u);
    EXPECT_EQ(a.rewardList->at(0).rewardId, "rw-9");
    EXPECT_EQ(a.rewardList->at(0).resourceEntity.resourceQuantity, 5);
}

TEST(SocialRepliesTest, FriendRowsReadGameProfile) {
    const auto decoded = DecodeFixture("retPlayerFriend");
    const auto& r = ReplyAs<retPlayerFriendResponse>(decoded);
    EXPECT_EQ(r.rankResetDate, "2024-05-06 00:00:00.000");
    ASSERT_EQ(r.friendList->size(), 2u);
    const FriendEntity& self = r.friendList->at(0);
    EXPECT_TRUE(self.self);
    EXPECT_EQ(self.playerId, 8589934593);
    EXPECT_EQ(self.heartGiveawayDate, "");
    EXPECT_EQ(self.socialProfile->facebookId, "fb-9");
    const FriendEntity& other = r.friendList->at(1);
    // A friend without a social profile still gets a row, so the pointer or optional must be
    // checked before use.
    EXPECT_FALSE(other.socialProfile);
    // A friend row's high scores are under "game_profile"; its "game_stat" is not read.
    EXPECT_EQ(other.gameProfile, GameProfileEntity(100, 50));
    EXPECT_EQ(other.heartGiveawayDate, "2024-05-01");
}

TEST(SocialRepliesTest, RankingAndInvitations) {
    const auto ranking = DecodeFixture("actPlayerRanking");
    const RankResultEntity& rank = *ReplyAs<actPlayerRankingResponse>(ranking).rankResultEntity;
    EXPECT_EQ(rank.rank, 3);
    EXPECT_TRUE(rank.canGetConsolation && !rank.canGetReward && rank.eligible);
    EXPECT_EQ(rank.resourceEntity, Res(Type::Coin, std::nullopt, 200));

    nlohmann::json envelope = ReplyFixture("actPlayerRanking");
    // The reward of a ranking is optional: without the key the result is still read and just its
    // resource is none. This erases it from a fresh copy of the fixture, leaving the record
    // checked above alone.
    envelope["data"]["rank_result"].erase("reward");
    const auto noReward = EnvelopeDecoder::DecodeEnvelope("actPlayerRanking", envelope);
    EXPECT_FALSE(ReplyAs<actPlayerRankingResponse>(noReward).rankResultEntity->resourceEntity);

    const auto invite = DecodeFixture("actFriendInviteAll");
    const auto& i = ReplyAs<actFriendInviteAllResponse>(invite);
    // A count of 0 is a real value that the reply has to state; leaving the key out makes the
    // reply unreadable.
    EXPECT_EQ(i.count, 0);
    ASSERT_TRUE(i.resoureList);
    EXPECT_TRUE(i.resoureList->empty());
}

}  // namespace
}  // namespace hexfeast
