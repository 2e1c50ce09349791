// Reply texts are read without building a JSON tree. These cases pin what that reading must keep
// of the JSON library's own: what it accepts and refuses, which of repeated keys counts, and that
// a record reads the same from the text as from the tree.
#include "net/ReplyDocument.h"

#include <gtest/gtest.h>

#include <thread>

#include "net/EnvelopeDecoder.h"
#include "net/ProtocolJson.h"
#include "net/ReplyReader.h"
#include "net/actGameFinish.h"
#include "tests/net_protocol/ReplyTestSupport.h"

namespace hexfeast {
namespace {

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Status 5 needs no "data", so the record is built from the envelope alone.
std::string Envelope(const std::string& extra) {
    return R"({"status":5,"x":)" + extra + "}";
}

TEST(ReplyDocumentTest, AcceptsWhatTheLibraryAccepts) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        // The envelope object is one level: 63 more make the limit of 64.
        {"DeepestNesting", Envelope(Nested(63)), true},
        {"NestedTooDeep", Envelope(Nested(64)), false},
        {"InvalidByte", Envelope("\"\xff\""), false},
        {"CutSequence", Envelope("\"\xc3\""), false},
        {"OverlongSlash", Envelope("\"\xc0\xaf\""), false},
        {"EncodedSurrogate", Envelope("\"\xed\xa0\x80\""), false},
        {"InvalidByteInKey", "{\"status\":5,\"\xff\":1}", false},
        {"LoneHighSurrogateEscape", Envelope(R"("\ud800")"), false},
        {"LoneLowSurrogateEscape", Envelope(R"("\udc00")"), false},
        {"SurrogatePairEscape", Envelope(R"("\ud83c\udf70")"), true},
        {"ControlCharacterInText", Envelope("\"a\tb\""), false},
        {"TrailingText", Envelope("1") + " 2", false},
        {"TrailingWhitespace", Envelope("1") + " \n", true},
        // Refused by the fast parser, read by the library as before.
        {"IntegerBeyond64Bits", Envelope("123456789012345678901234567890"), true},
        {"ByteOrderMark", "\xef\xbb\xbf" + Envelope("1"), true},
    };
    for (const Case& c : cases) {
        const DecodedEnvelope decoded = EnvelopeDecoder::DecodeJson("actPlayerLogin", c.text);
        EXPECT_EQ(decoded.ok(), c.accepted) << c.name << ": " << decoded.detail;
        EXPECT_EQ(ProtocolJson::Parse(c.text).has_value(), c.accepted) << c.name << " (library)";
        if (c.accepted) {
            EXPECT_EQ(decoded.reply->getStatus(), 5) << c.name;
            EXPECT_EQ(decoded.reply->getRawDataDict(), *ProtocolJson::Parse(c.text)) << c.name;
        }
    }
}

// A text with one member written again at the end of the object that holds it.
std::string WithRepeatedMember(const std::string& fixture, const std::string& pointer,
                               const std::string& value) {
    nlohmann::ordered_json envelope =
        nlohmann::ordered_json::parse(test::ReadFixture("replies/" + fixture + ".json"));
    const nlohmann::ordered_json::json_pointer at(pointer);
    std::string inner = ProtocolJson::Write(envelope[at.parent_pointer()]);
    inner.insert(inner.size() - 1, ",\"" + at.back() + "\":" + value);
    envelope[at.parent_pointer()] = nullptr;
    std::string text = ProtocolJson::Write(envelope);
    const std::string placeholder = "\"" + at.parent_pointer().back() + "\":null";
    return text.replace(text.find(placeholder), placeholder.size(),
                        "\"" + at.parent_pointer().back() + "\":" + inner);
}

TEST(ReplyDocumentTest, LastOfRepeatedKeysCounts) {
    // "game_result" has more than twenty members, the envelope three.
    const std::string gold = WithRepeatedMember("actGameFinish", "/data/game_result/gold", "77");
    const auto& record =
        test::ReplyAs<actGameFinishResponse>(EnvelopeDecoder::DecodeJson("actGameFinish", gold));
    EXPECT_EQ(record.gold, 77);
    EXPECT_EQ(record.gold, test::ReplyAs<actGameFinishResponse>(
                               EnvelopeDecoder::DecodeEnvelope("actGameFinish", nlohmann::json::parse(gold)))
                               .gold);
    const auto status = EnvelopeDecoder::DecodeJson("actGameFinish", R"({"status":0,"status":27005})");
    ASSERT_TRUE(status.exception);
    EXPECT_EQ(status.exception->errorCode, 27005);
    // A repeated key of the wrong type makes the reply unreadable, as from the tree.
    const std::string textGold = WithRepeatedMember("actGameFinish", "/data/game_result/gold", "\"77\"");
    EXPECT_EQ(EnvelopeDecoder::DecodeJson("actGameFinish", textGold).failure,
              EnvelopeFailure::UnreadableReply);
}

TEST(ReplyDocumentTest, UnreadableFromTextAsFromTree) {
    struct Case {
        const char* action;
        const char* pointer;
        const char* value;  // JSON text; none erases the member
    };
    const Case cases[] = {
        {"actGameFinish", "/data/game_result/score", "9223372036854775808"},
        {"actGameFinish", "/data/game_result/gold", "5.0"},
        {"actGameFinish", "/data/game_result/max_combo", nullptr},
        {"actGameStart", "/data/game_start_result/event_bonus/0", "3"},
        {"retMainGameMascot", "/data/mascot/0/skill/0/amplitude/1", "\"10\""},
        {"retPlayerProfile", "/data/player/heart_profile/usage_date", "\"soon\""},
    };
    for (const Case& c : cases) {
        nlohmann::json envelope = test::ReplyFixture(c.action);
        const nlohmann::json::json_pointer at(c.pointer);
        if (c.value) {
            envelope[at] = nlohmann::json::parse(c.value);
        } else {
            envelope[at.parent_pointer()].erase(at.back());
        }
        const DecodedEnvelope decoded = EnvelopeDecoder::DecodeJson(c.action, envelope.dump());
        EXPECT_EQ(decoded.failure, EnvelopeFailure::UnreadableReply) << c.pointer;
        EXPECT_EQ(decoded.failure, EnvelopeDecoder::DecodeEnvelope(c.action, envelope).failure) << c.pointer;
    }
}

TEST(ReplyDocumentTest, MembersFoundInAnyOrder) {
    const auto document = ReplyDocument::Parse(R"({"a":1,"b":{"c":"x"},"d":[true,null],"e":2})");
    ASSERT_TRUE(document);
    const ReplyValue root = document->root();
    // Out of the text's order, absent, and the same key twice.
    EXPECT_EQ(ReplyReader::RequiredInt(root, "e"), 2);
    EXPECT_EQ(ReplyReader::RequiredInt(root, "a"), 1);
    EXPECT_EQ(ReplyReader::OptionalInt(root, "z", -1), -1);
    EXPECT_EQ(ReplyReader::OptionalText(ReplyReader::RequiredObject(root, "b"), "c"), "x");
    EXPECT_EQ(ReplyReader::RequiredInt(root, "a"), 1);
    const ReplyValue list = ReplyReader::RequiredArray(root, "d");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list.front().get<bool>());
    EXPECT_EQ(ReplyReader::RequiredInt(root, "e"), 2);
}

TEST(ReplyDocumentTest, ReadsRightAfterLaterParses) {
    // The fast form is the thread parser's latest parse; an older document reads through its tree.
    const auto first = ReplyDocument::Parse(R"({"status":1,"data":{"k":"first"}})");
    const auto second = ReplyDocument::Parse(R"({"status":2,"data":{"k":"second"}})");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ReplyReader::RequiredInt(first->root(), "status"), 1);
    EXPECT_EQ(ReplyReader::OptionalText(ReplyReader::RequiredObject(first->root(), "data"), "k"), "first");
    EXPECT_EQ(ReplyReader::RequiredInt(second->root(), "status"), 2);
    std::string other;
    std::thread([&] {
        other = *ReplyReader::OptionalText(ReplyReader::RequiredObject(second->root(), "data"), "k");
    }).join();
    EXPECT_EQ(other, "second");
}

}  // namespace
}  // namespace hexfeast
