/*
 * Pins down the cipher that both ends of the protocol must agree on: known answers, output
 * lengths, and the refusal of bad keys and bad input. Encryption gives Base64 text and decryption
 * takes it back, returning an empty optional when the input is malformed. Most tests share one
 * fixed key and iv, which makes the output repeatable and lets it be compared as a string. The
 * malformed inputs are gathered by a function, partly from a fixture file, and each becomes a test
 * of its own.
 */
#include "net/CipherUtil.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "net/Base64.h"
#include "tests/net_protocol/FixtureFiles.h"

namespace hexfeast {
namespace {

// The pair that fixtures/make_cipher_vectors.sh used; only the tests know it.
constexpr std::string_view kKey = "hexfeast-test-k1";
constexpr std::string_view kIv = "hexfeast-test-iv";

// Create returns an empty optional for a key or iv of the wrong length; both constants are 16
// bytes, so the dereference holds.
CipherUtil TestCipher() {
    return *CipherUtil::Create(kKey, kIv);
}

TEST(CipherUtilTest, MatchesOpensslKnownAnswers) {
    const auto vectors = test::ReadTsv("cipher_vectors.tsv");
    // Without the count, an empty or shortened fixture file would let the loop pass while checking
    // little or nothing.
    ASSERT_EQ(vectors.size(), 11u);
    const CipherUtil cipher = TestCipher();
    for (const auto& [plain, base64] : vectors) {
        EXPECT_EQ(cipher.Encrypt(plain), base64) << "plain: " << plain;
        EXPECT_EQ(cipher.Decrypt(base64), plain) << "base64: " << base64;
    }
}

TEST(CipherUtilTest, OutputLengthFollowsBlockCount) {
    const CipherUtil cipher = TestCipher();
    // The cipher length is (plain / 16 + 1) * 16 and the Base64 length is 4 characters for each 3
    // bytes begun. For 16 plain bytes that is 32 bytes, 11 groups and 44 characters; 32 leaves 2
    // over after division by 3, hence one "=".
    struct Case {
        std::size_t plainBytes, cipherBytes, base64Chars;
        std::string_view ending;
    };
    // An exact multiple of 16 gets a whole block of padding.
    for (const Case& c :
         {Case{0, 16, 24, "=="}, Case{15, 16, 24, "=="}, Case{16, 32, 44, "="}, Case{17, 32, 44, "="},
          Case{31, 32, 44, "="}, Case{32, 48, 64, ""}, Case{2048, 2064, 2752, ""}}) {
        const std::string plain(c.plainBytes, 'x');
        const std::string encrypted = cipher.Encrypt(plain);
        EXPECT_EQ(encrypted.size(), c.base64Chars) << c.plainBytes;
        EXPECT_EQ(Base64::Decode(encrypted)->size(), c.cipherBytes) << c.plainBytes;
        // The second half rules out one "=" too many; for the empty ending it means that there is
        // no "=" at all.
        EXPECT_TRUE(encrypted.ends_with(c.ending) && !encrypted.ends_with(std::string(c.ending) + "="))
            << encrypted;
        EXPECT_EQ(cipher.Decrypt(encrypted), plain) << c.plainBytes;
    }
}

TEST(CipherUtilTest, ChineseAndJapaneseTextRoundTrips) {
    const CipherUtil cipher = TestCipher();
    for (const std::string text :
         {"玩家名稱：甜點小熊", "プレイヤー名・デザート🍰", "mixed 中文 and 日本語 text"}) {
        EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
    }
}

TEST(CipherUtilTest, TwoObjectsWithThePairAgree) {
    const std::string text = R"({"refresh_id":"abc"})";
    EXPECT_EQ(TestCipher().Encrypt(text), CipherUtil::Create(kKey, kIv)->Encrypt(text));
    // The keys differ in their last character only, and that must be enough to change the output.
    EXPECT_NE(TestCipher().Encrypt(text), CipherUtil::Create("hexfeast-test-k2", kIv)->Encrypt(text));
}

// Each thread keys one kept context afresh for every call: a failed call, another key or another
// thread must leave no trace in the next result.
TEST(CipherUtilTest, KeptContextCarriesNothingOver) {
    const CipherUtil first = TestCipher();
    const CipherUtil second = *CipherUtil::Create("hexfeast-test-k2", kIv);
    const std::string text = R"({"refresh_id":"abc"})";
    const std::string underFirst = first.Encrypt(text), underSecond = second.Encrypt(text);
    // Returns a flag that keeps any miss from the 50 rounds, so the same check can run here and on
    // other threads, with the result handed back through a future.
    auto roundTrips = [&] {
        bool same = true;
        for (int i = 0; i < 50; ++i) {
            same &= !first.Decrypt(underSecond).has_value();  // wrong key: bad padding
            same &= first.Decrypt(underFirst) == text && second.Decrypt(underSecond) == text;
            same &= first.Encrypt(text) == underFirst && second.Encrypt(text) == underSecond;
            // 17 bytes are not whole blocks. The failure is placed last so that the next round
            // starts right after it.
            same &= !CipherUtil::DecryptBytes(std::string(17, 'a'), kKey, kIv).has_value();
        }
        return same;
    };
    EXPECT_TRUE(roundTrips());
    std::vector<std::future<bool>> threads;
    // launch::async forces a thread of its own for each call; the default policy could run them
    // one after another in the caller.
    for (int t = 0; t < 4; ++t) threads.push_back(std::async(std::launch::async, roundTrips));
    for (auto& t : threads) EXPECT_TRUE(t.get());
}

TEST(CipherUtilTest, KeyAndIvMustBeSixteenBytes) {
    EXPECT_FALSE(CipherUtil::Create("short", kIv));
    EXPECT_FALSE(CipherUtil::Create("hexfeast-test-k1x", kIv));
    EXPECT_FALSE(CipherUtil::Create(kKey, "hexfeast-test-i"));
    // The cases cover keys of 5 and 17 bytes and ivs of 15 and 0 bytes. The one below has 15 ASCII
    // bytes plus a two-byte character, 17 in all.
    EXPECT_FALSE(CipherUtil::Create(kKey, ""));
    // Sixteen characters but more UTF-8 bytes.
    EXPECT_FALSE(CipherUtil::Create("hexfeast-test-k\xC3\xA9", kIv));
    EXPECT_FALSE(CipherUtil::EncryptBytes("data", "fifteen-bytes!!", kIv));
    // The data is one whole block and the key is valid, so only the 17-byte iv can be the cause of
    // the failure.
    EXPECT_FALSE(CipherUtil::DecryptBytes(std::string(16, 'a'), kKey, "seventeen-bytes!!"));
}

struct MalformedCase {
    std::string name;
    std::string input;
};

// Prints the name instead of the input, which may contain line breaks.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class CipherUtilMalformedTest : public testing::TestWithParam<MalformedCase> {};

// Comparing with nullopt means that even an empty string as the result would fail the test.
TEST_P(CipherUtilMalformedTest, FailsCleanly) {
    EXPECT_EQ(TestCipher().Decrypt(GetParam().input), std::nullopt);
}

std::vector<MalformedCase> MalformedInputs() {
    // 16 plain bytes become 32 cipher bytes and 44 characters. Several cases change this text in
    // one place only; LeadingSpace replaces the first character, so the length stays 44 and the
    // space alone is wrong.
    const std::string valid = "BXf4mr46m9zDSbwTCbG1n9BnaBMDj4TlXV65sCj7+Is=";  // "0123456789abcdef"
    std::vector<MalformedCase> cases = {
        {"Empty", ""},
        {"CharacterOutsideAlphabet", "BXf4mr46m9zDSbwTCbG1n9BnaBMDj4TlXV65sCj7-Is="},
        {"UrlSafeAlphabet", "BXf4mr46m9zDSbwTCbG1n9BnaBMDj4TlXV65sCj7_Is="},
        {"InnerLineBreak", "BXf4mr46m9zDSbwTCbG1n9Bn\naBMDj4TlXV65sCj7+Is="},
        {"TrailingNewline", valid + "\n"},
        {"LeadingSpace", " " + valid.substr(1)},
        {"LengthNotMultipleOfFour", valid.substr(0, valid.size() - 1)},
        {"PaddingInside", "BXf4mr46m9zD=bwTCbG1n9BnaBMDj4TlXV65sCj7+Is="},
        {"ThreePaddingCharacters", "BXf4mr46m9zDSbwTCbG1n9BnaBMDj4TlXV65sCj7+==="},
        {"NonZeroBitsBeforePadding", "BXf4mr46m9zDSbwTCbG1n9BnaBMDj4TlXV65sCj7+It="},
        {"DecodesToFifteenBytes", Base64::Encode(std::string(15, 'q'))},
        {"DecodesToSeventeenBytes", Base64::Encode(std::string(17, 'q'))},
        {"TruncatedToOneBlockOfTwo", Base64::Encode(Base64::Decode(valid)->substr(0, 16))},
        {"EncryptedUnderAnotherKey",
         CipherUtil::Create("hexfeast-test-k2", kIv)->Encrypt("0123456789abcdef")},
    };
    // Blocks made by openssl without padding, whose last bytes are not valid padding.
    for (const auto& [plain, base64] : test::ReadTsv("bad_padding.tsv")) {
        // The current size serves as a running number that keeps the names unique: 14 cases come
        // before, so the first is BadPadding14.
        cases.push_back({"BadPadding" + std::to_string(cases.size()), base64});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Inputs, CipherUtilMalformedTest, testing::ValuesIn(MalformedInputs()),
                         [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST(Base64Test, DecodesExactLengths) {
    // The decoder must not count the zero bytes that stand for "=".
    EXPECT_EQ(Base64::Decode("aGVsbG8="), "hello");
    // Eight characters decode to 6 bytes, less 2 for the two "=", which leaves 4.
    EXPECT_EQ(Base64::Decode("aGVsbA=="), "hell");
    EXPECT_EQ(Base64::Decode("aGVs"), "hel");
    // Empty text is valid Base64, so the Empty case above is refused by the cipher and not by the
    // decoder.
    EXPECT_EQ(Base64::Decode(""), "");
    // The explicit length keeps the zero bytes; without it the string would end at the first one
    // and be empty.
    const std::string bytes("\x00\xff\x10\x00", 4);
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    EXPECT_EQ(Base64::Encode("hello"), "aGVsbG8=");
}

}  // namespace
}  // namespace hexfeast
