// The strict check of request bodies against what the request records write.
#include <gtest/gtest.h>

#include "net/ConstantsDefinition.h"
#include "net/actGameStart.h"
#include "net/actPaymentVerify.h"
#include "server/RequestSchema.h"

namespace hexfeast::server {
namespace {

using Json = nlohmann::ordered_json;

// Both checks are needed: equal sizes alone would pass with one path misspelt in the schema table,
// and the lookups alone would pass with a schema left over for a path that is not in the protocol.
TEST(RequestSchema, CoversEveryActionOfTheProtocol) {
    EXPECT_EQ(RequestSchema::Actions().size(), ConstantsDefinition::AllApiPaths.size());
    for (std::string_view path : ConstantsDefinition::AllApiPaths)
        EXPECT_NE(RequestSchema::Find(path), nullptr) << path;
}

// The bodies come from the records' own toDict and not from literals, so a key renamed, moved or
// retyped on one side only fails here. Check answers nullopt for a match and a text for a
// difference.
TEST(RequestSchema, AcceptsWhatTheRequestRecordsWrite) {
    MascotInventoryEntity m;
    m.mascotId = "mascot_2";
    m.qty = 4;
    const actGameStartRequest start("tok", {m}, false);
    EXPECT_EQ(RequestSchema::Check(*RequestSchema::Find(start.getAPIPath()), start.toDict()), std::nullopt);
    // The signature is left out when empty, and written last otherwise.
    for (const char* signature : {"", "sig"}) {
        // Both passes must match, so the schema has to take the body with and without the
        // signature key; the EmptySignatureWritten case below covers the key written with nothing
        // in it.
        const actPaymentVerifyRequest verify("tok", 0, "{}", "rt", std::string(signature));
        EXPECT_EQ(RequestSchema::Check(*RequestSchema::Find(verify.getAPIPath()), verify.toDict()),
                  std::nullopt)
            << signature;
    }
}

// The path picks the schema and the body is parsed as it stands. The name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct MismatchCase {
    const char* name;
    const char* path;
    const char* body;
    const char* expected;  // a part of the reported difference
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MismatchCase; without it a failing case is printed as raw bytes.
void PrintTo(const MismatchCase& c, std::ostream* os) {
    *os << c.name;
}

class RequestSchemaMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(RequestSchemaMismatch, IsReported) {
    const auto& c = GetParam();
    // Json is the ordered kind, which keeps keys as written. A sorting kind would put res_id
    // before res_qty and so hide the swap in MascotKeysSwapped.
    const auto why = RequestSchema::Check(*RequestSchema::Find(c.path), Json::parse(c.body));
    // Stops the test on a match, since the next line dereferences the answer.
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find(c.expected), std::string::npos) << *why;
}

// BeyondThirtyTwoBits uses 2 to the power 32, whose low 32 bits are zero: a check that narrowed
// the number first would take it for platform 0.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RequestSchemaMismatch,
    ::testing::Values(
        MismatchCase{"SwappedKeys", "/player/actPlayerLogin", R"({"language_code":"en","refresh_id":"r"})",
                     "expected key \"refresh_id\""},
        MismatchCase{"MissingKey", "/game/actGameFinish",
                     R"({"access_token":"t","score":1,"gold":2,"exp":3})", "missing key \"max_combo\""},
        MismatchCase{"ExtraKey", "/player/actPlayerRegister", R"({"device":"x"})",
                     "unexpected key \"device\""},
        MismatchCase{"TextForInteger", "/game/actGameFinish",
                     R"({"access_token":"t","score":"1","gold":2,"exp":3,"max_combo":4})",
                     "\"score\" must be integer"},
        MismatchCase{"FloatForInteger", "/social/actHeartGiveaway", R"({"access_token":"t","friend_id":1.5})",
                     "must be integer"},
        MismatchCase{"IntegerForBoolean", "/game/actGameStart",
                     R"({"access_token":"t","mascot":[],"tutorial":1})", "must be boolean"},
        MismatchCase{"BeyondThirtyTwoBits", "/iap/retIAPProduct",
                     R"({"access_token":"t","platform":4294967296})", "32-bit"},
        MismatchCase{"MascotKeysSwapped", "/game/actGameStart",
                     R"({"access_token":"t","mascot":[{"res_qty":1,"res_id":"m"}],"tutorial":false})",
                     "mascot objects"},
        MismatchCase{
            "EnjoyFinishWithTwoMascots", "/game/actDessertEnjoyFinish",
            R"({"access_token":"t","mascot":[{"res_id":"a","res_qty":1},{"res_id":"b","res_qty":1}]})",
            "one mascot"},
        MismatchCase{"IdListWithNumbers", "/social/retPlayerFriend",
                     R"({"access_token":"t","facebook_id":[1]})", "array of text"},
        MismatchCase{
            "EmptySignatureWritten", "/iap/actPaymentVerify",
            R"({"access_token":"t","platform":0,"receipt_data":"","receipt_token":"r","signature":""})",
            "non-empty"},
        MismatchCase{"NotAnObject", "/event/retEvent", R"(["access_token"])", "not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexfeast::server
