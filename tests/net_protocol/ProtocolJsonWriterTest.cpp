// The request writer must give the very bytes the protocol's JSON form gives for the same values.
#include "net/ProtocolJsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

#include "net/ProtocolJson.h"

namespace hexfeast {
namespace {

using Json = nlohmann::ordered_json;

// Builds the same values twice, once through the chained calls of ProtocolJsonWriter and once as
// an ordered_json tree written by ProtocolJson::Write, and compares the two strings byte for byte.
// The first test sends awkward texts through as array element and as object key; the second covers
// nesting, nulls, lists and the 64-bit limits. The tree is the reference, so a mismatch means that
// the writer left the protocol's form.
TEST(ProtocolJsonWriterTest, TextIsEscapedAsTheProtocolForm) {
    // The control-byte entry is given its length of 3, since a plain literal would end at its
    // leading zero byte.
    const std::string texts[] = {
        "",
        "plain text / with a slash",
        "quote \" and backslash \\",
        "\b\f\n\r\t",
        std::string("\x00\x01\x1f", 3),
        "delete \x7f",
        "caf\xc3\xa9",                    // UTF-8 beyond ASCII
        "\xe6\xad\xa1\xe8\xbf\x8e \t x",  // CJK beside an escaped tab
        "\xf0\x9f\x8d\xb0",               // beyond the basic plane: a surrogate pair
        "bad \xff byte",                  // invalid UTF-8 is replaced
        "cut \xc3",                       // a sequence cut short at the end
    };
    for (const std::string& text : texts) {
        ProtocolJsonWriter out;
        out.BeginArray().Text(text).EndArray();
        EXPECT_EQ(out.take(), ProtocolJson::Write(Json::array({text}))) << testing::PrintToString(text);
        ProtocolJsonWriter key;
        // Keys must be escaped as values are, so the same text is tried again in the key's place.
        key.BeginObject().Field(text, 1).EndObject();
        EXPECT_EQ(key.take(), ProtocolJson::Write(Json{{text, 1}})) << testing::PrintToString(text);
    }
}

TEST(ProtocolJsonWriterTest, NestingAndValuesMatchTheTree) {
    // ordered_json keeps insertion order, so these assignments must stay in the order of the
    // writer calls below.
    Json expected = Json::object();
    expected["token"] = nullptr;
    expected["name"] = "n";
    expected["min"] = std::numeric_limits<int64_t>::min();
    expected["max"] = std::numeric_limits<int64_t>::max();
    expected["small"] = int32_t{-7};
    expected["yes"] = true;
    expected["no"] = false;
    expected["empty"] = Json::array();
    expected["ids"] = Json::array({"a", "b"});
    expected["friends"] = Json::array({1, 2});
    expected["mascot"] = Json::array({Json{{"res_id", "m"}, {"res_qty", 2}}, Json::object()});
    expected["inner"] = Json{{"list", Json::array({Json::array(), 0})}, {"last", ""}};

    ProtocolJsonWriter out;
    out.BeginObject()
        .Field("token", std::optional<std::string>())
        .Field("name", std::optional<std::string>("n"))
        .Field("min", std::numeric_limits<int64_t>::min())
        .Field("max", std::numeric_limits<int64_t>::max())
        .Field("small", int32_t{-7})
        .Field("yes", true)
        .Field("no", false);
    out.Key("empty").BeginArray().EndArray();
    out.Field("ids", std::vector<std::string>{"a", "b"}).Field("friends", std::vector<int64_t>{1, 2});
    out.Key("mascot")
        .BeginArray()
        .Value(Json{{"res_id", "m"}, {"res_qty", 2}})
        .Value(Json::object())
        .EndArray();
    // The list must come out as [[],0]: a comma has to follow a nested array that was itself
    // empty.
    out.Key("inner").BeginObject().Key("list").BeginArray().BeginArray().EndArray().Int(0).EndArray();
    out.Field("last", "").EndObject().EndObject();
    EXPECT_EQ(out.take(), ProtocolJson::Write(expected));
}

}  // namespace
}  // namespace hexfeast
