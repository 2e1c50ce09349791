// Replies that cannot become their record, and bodies that are no envelope: each ends in a
// failure result, never in a half-read record.
#include <gtest/gtest.h>

#include "net/CipherUtil.h"
#include "net/actGameFinish.h"
#include "tests/net_protocol/ReplyTestSupport.h"

namespace hexfeast {
namespace {

// Drives the decoder with broken input from two tables and checks the kind of failure it reports.
// The first table changes one place in a good fixture tree and hands the tree to DecodeEnvelope;
// the second gives whole body texts to DecodeJson. In both, the reply pointer must be null, so a
// caller can't pick up a partly filled record. A last test goes through Decode with a cipher,
// where decryption comes before these checks.
struct UnreadableCase {
    std::string name;
    std::string action;
    // Where the fixture is changed; the value is written there, or the key erased when none.
    std::string pointer;
    // None and a JSON null are different cases here: std::nullopt erases the key, while J(nullptr)
    // leaves the key in place with a null value.
    std::optional<nlohmann::json> value;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; otherwise it
// would fall back to dumping the bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableReplyTest : public testing::TestWithParam<UnreadableCase> {};

// One run per row: load the fixture, make the one change, decode, and expect UnreadableReply
// together with an explanation in detail.
TEST_P(UnreadableReplyTest, GivesNoRecord) {
    const UnreadableCase& c = GetParam();
    nlohmann::json envelope = test::ReplyFixture(c.action);
    const nlohmann::json::json_pointer at(c.pointer);
    // Writing through a JSON pointer creates missing levels. Without this check a mistyped path
    // would add a stray branch, leave the value under test as it was, and blame the decoder for
    // the result.
    ASSERT_TRUE(envelope.contains(at.parent_pointer())) << c.pointer;
    if (c.value) {
        envelope[at] = *c.value;
    } else {
        // The erase must remove exactly one key. A count of 0 means that the fixture never had it,
        // and the case would then test an unchanged reply.
        ASSERT_EQ(envelope[at.parent_pointer()].erase(at.back()), 1u) << c.pointer;
    }
    // The tree goes in directly, so the text parser plays no part and a failure comes from reading
    // the record.
    const DecodedEnvelope decoded = EnvelopeDecoder::DecodeEnvelope(c.action, envelope);
    EXPECT_EQ(decoded.failure, EnvelopeFailure::UnreadableReply);
    EXPECT_EQ(decoded.reply, nullptr);
    EXPECT_FALSE(decoded.detail.empty());
}

using J = nlohmann::json;
// Each row breaks one rule of one record, and its name becomes the test's name, so names must be
// unique and made of letters, digits or underscores. The numbers mark edges: 5.0 is refused
// although it equals 5, because it is stored as floating point, and 9223372036854775808 is 2^63,
// one more than int64_t can hold. An optional key may be absent, yet a wrong type under it still
// fails, as with the object in "event_reward".
INSTANTIATE_TEST_SUITE_P(
    Replies, UnreadableReplyTest,
    testing::Values(
        UnreadableCase{"NumberAsText", "actGameFinish", "/data/game_result/gold", J("5")},
        UnreadableCase{"NumberWithFraction", "actGameFinish", "/data/game_result/gold", J(5.0)},
        UnreadableCase{"NumberBeyond64Bits", "actGameFinish", "/data/game_result/score",
                       J(uint64_t{9223372036854775808u})},
        UnreadableCase{"RequiredNumberMissing", "actGameFinish", "/data/game_result/max_combo", std::nullopt},
        UnreadableCase{"RequiredNumberNull", "actGameFinish", "/data/game_result/exp", J(nullptr)},
        UnreadableCase{"BooleanAsNumber", "actGameFinish", "/data/game_result/level_up", J(1)},
        UnreadableCase{"RequiredObjectMissing", "actGameFinish", "/data/game_result", std::nullopt},
        UnreadableCase{"DataMissing", "actGameFinish", "/data", std::nullopt},
        UnreadableCase{"DataNotObject", "actPlayerLogin", "/data", J::array()},
        UnreadableCase{"TextAsNumber", "actPlayerLogin", "/data/access_token", J(12)},
        UnreadableCase{"ArrayElementNotObject", "actGameStart", "/data/game_start_result/event_bonus/0",
                       J(3)},
        UnreadableCase{"RequiredArrayMissing", "actGameStart", "/data/game_start_result/mascot_skill",
                       std::nullopt},
        UnreadableCase{"OptionalArrayWrongType", "actGameFinish", "/data/game_result/event_reward",
                       J::object()},
        UnreadableCase{"EmptySkillArray", "retMainGameMascot", "/data/mascot/0/skill", J::array()},
        UnreadableCase{"SkillAmplitudeAsText", "retMainGameMascot", "/data/mascot/0/skill/0/amplitude/1",
                       J("10")},
        UnreadableCase{"ComboWithoutResourceKeys", "retGachaPool", "/data/gacha_pool/0/gacha_combo/0/res_qty",
                       std::nullopt},
        UnreadableCase{"DrawWithoutNestedCost", "actGachaDraw", "/data/gacha_combo/cost", std::nullopt},
        UnreadableCase{"GameProductWithoutCost", "retGameProduct", "/data/game_product/0/cost", std::nullopt},
        UnreadableCase{"ResourceTypeMissing", "actRewardAccept", "/data/reward_result/resource/0/res_type",
                       std::nullopt},
        UnreadableCase{"ResourceIdAsNumber", "actGachaDraw", "/data/gacha_result/0/res_id", J(1)},
        UnreadableCase{"InventoryCountUnderQty", "retPlayerInventory", "/data/dessert/1/quantity",
                       std::nullopt},
        UnreadableCase{"DessertMascotCountUnderQuantity", "actDessertEnjoyStart",
                       "/data/dessert_enjoy_profile/mascot/0/qty", std::nullopt},
        UnreadableCase{"AssetLinkElementNumber", "actAppVerify", "/data/asset_link/1", J(7)},
        UnreadableCase{"ServerDateNotADate", "retPlayerProfile", "/data/server_date", J("yesterday")},
        UnreadableCase{"ServerDateImpossible", "retPlayerProfile", "/data/server_date",
                       J("2024-02-30 00:00:00")},
        UnreadableCase{"UsageDateNotADate", "retPlayerProfile", "/data/player/heart_profile/usage_date",
                       J("soon")},
        UnreadableCase{"HeartProfileMissing", "retPlayerProfile", "/data/player/heart_profile", std::nullopt},
        UnreadableCase{"GameStatWrongType", "retPlayerProfile", "/data/player/game_stat", J::array()},
        UnreadableCase{"EventDateMissing", "retEvent", "/data/event/0/end_date", std::nullopt},
        UnreadableCase{"FriendWithGameStatOnly", "retPlayerFriend", "/data/friend/0/game_profile",
                       std::nullopt},
        UnreadableCase{"NestedRewardNotObject", "retRewardInbox", "/data/reward/0/gameResource", J("gems")},
        UnreadableCase{"AchievementRewardMissing", "retPlayerAchievement", "/data/achievement/0/reward",
                       std::nullopt},
        UnreadableCase{"RankResultBooleanAsText", "actPlayerRanking", "/data/rank_result/eligible",
                       J("true")},
        UnreadableCase{"InviteCountMissing", "actFriendInviteAll", "/data/friend_invite_result/count",
                       std::nullopt},
        UnreadableCase{"MaintenanceMissing", "retServerStatus", "/data/maintenance", std::nullopt}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// Holds a whole body as text, since these cases fail before or beside the reading of a record and
// have no fixture to change.
struct EnvelopeCase {
    std::string name;
    std::string action;
    std::string text;
    EnvelopeFailure failure;
};

void PrintTo(const EnvelopeCase& c, std::ostream* os) {
    *os << c.name;
}

class BadEnvelopeTest : public testing::TestWithParam<EnvelopeCase> {};

// Takes the text route, so both JSON parsing and the envelope checks are covered. The exact kind
// of failure matters here, not just that there is one.
TEST_P(BadEnvelopeTest, FailsAsData) {
    const EnvelopeCase& c = GetParam();
    const DecodedEnvelope decoded = EnvelopeDecoder::DecodeJson(c.action, c.text);
    EXPECT_EQ(decoded.failure, c.failure);
    EXPECT_EQ(decoded.reply, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, BadEnvelopeTest,
    testing::Values(
        EnvelopeCase{"Empty", "actPlayerLogin", "", EnvelopeFailure::EmptyBody},
        EnvelopeCase{"NotJson", "actPlayerLogin", "{\"status\":0,", EnvelopeFailure::NotAnEnvelope},
        EnvelopeCase{"InvalidUtf8", "actPlayerLogin", "{\"status\":0,\"x\":\"\xff\"}",
                     EnvelopeFailure::NotAnEnvelope},
        EnvelopeCase{"Array", "actPlayerLogin", "[0]", EnvelopeFailure::NotAnEnvelope},
        EnvelopeCase{"NoStatus", "actPlayerLogin", R"({"data":{}})", EnvelopeFailure::NotAnEnvelope},
        EnvelopeCase{"StatusAsText", "actPlayerLogin", R"({"status":"0"})", EnvelopeFailure::NotAnEnvelope},
        EnvelopeCase{"StatusWithFraction", "actPlayerLogin", R"({"status":0.0})",
                     EnvelopeFailure::NotAnEnvelope},
        EnvelopeCase{"ExceptionAsNumber", "actPlayerLogin", R"({"status":3,"exception":3})",
                     EnvelopeFailure::NotAnEnvelope},
        EnvelopeCase{"UnknownAction", "actNothing", R"({"status":0,"data":{}})",
                     EnvelopeFailure::UnknownAction}),
    [](const testing::TestParamInfo<EnvelopeCase>& info) { return info.param.name; });

// Encrypts a fixture and decodes it with the same cipher, then spoils the body in three ways to
// tell a decryption failure from an empty plaintext.
TEST(EnvelopeDecoderTest, DecodesEncryptedBody) {
    const CipherUtil cipher = *CipherUtil::Create("hexfeast-test-k1", "hexfeast-test-iv");
    const std::string body = cipher.Encrypt(test::ReadFixture("replies/actGameFinish.json"));
    const DecodedEnvelope decoded = EnvelopeDecoder::Decode(cipher, "actGameFinish", body);
    // 4294967296123 is 1000 * 2^32 + 123, so a score cut to 32 bits on the way would show up as
    // 123.
    EXPECT_EQ(test::ReplyAs<actGameFinishResponse>(decoded).score, 4294967296123);

    // Dropping the first four characters leaves a body that no longer decrypts.
    EXPECT_EQ(EnvelopeDecoder::Decode(cipher, "actGameFinish", body.substr(4)).failure,
              EnvelopeFailure::Undecryptable);
    // An empty body has no ciphertext and fails in decryption, while an encrypted empty text
    // decrypts well and is then found to be empty. The two must not be reported alike.
    EXPECT_EQ(EnvelopeDecoder::Decode(cipher, "actGameFinish", "").failure, EnvelopeFailure::Undecryptable);
    EXPECT_EQ(EnvelopeDecoder::Decode(cipher, "actGameFinish", cipher.Encrypt("")).failure,
              EnvelopeFailure::EmptyBody);
}

}  // namespace
}  // namespace hexfeast
