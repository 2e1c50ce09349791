#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/storage/BoundedJson.h"

using engine::BoundedJson;
using engine::JsonBounds;

namespace {

std::string Nested(std::size_t depth, const std::string& inner = "1") {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += inner;
    for (std::size_t i = depth; i-- > 0;) text += i % 2 ? "}" : "]";
    return text;
}

struct BoundCase {
    const char* name;
    std::string text;
    bool accepted;
};

// Texts run to thousands of brackets: the case's name is what a failure should show.
void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundedJsonBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(BoundedJsonBounds, DepthIsCountedAsTheParserNests) {
    const BoundCase& c = GetParam();
    std::string error;
    const auto value = BoundedJson::Parse(c.text, &error);
    EXPECT_EQ(value.has_value(), c.accepted) << error;
    EXPECT_EQ(!BoundedJson::CheckBounds(c.text).has_value(), c.accepted);
    if (!c.accepted) {
        EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
    }
}

const std::size_t Max = JsonBounds::DefaultMaxDepth;
INSTANTIATE_TEST_SUITE_P(
    Texts, BoundedJsonBounds,
    ::testing::Values(BoundCase{"AtTheLimit", Nested(Max), true},
                      BoundCase{"OneBeyond", Nested(Max + 1), false},
                      // Brackets inside strings are text, escaped quotes included.
                      BoundCase{"BracketsInStrings", "[\"" + std::string(200, '[') + "\\\"{{{\"]", true},
                      // An escaped backslash ends right before the closing quote: what follows is
                      // structure again and counts.
                      BoundCase{"EscapedBackslashThenDeep", "[\"\\\\\"," + Nested(Max) + "]", false},
                      BoundCase{"SiblingsDoNotAddUp", "[" + Nested(Max - 1) + "," + Nested(Max - 1) + "]",
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedJson, DeepTextFollowedByAKeyIsRefusedNotACrash) {
    // Built as an ordered value this text once overflowed the stack while its object grew.
    const std::string text = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"b\":1}";
    std::string error;
    EXPECT_FALSE(BoundedJson::ParseOrdered(text, &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos);
}

TEST(BoundedJson, SizeLimitAndParseErrorsAreClear) {
    std::string error;
    EXPECT_FALSE(BoundedJson::Parse("[1,2,3]", &error, JsonBounds{.maxBytes = 6}));
    EXPECT_EQ(error, "JSON text of 7 bytes is over the limit of 6");
    EXPECT_TRUE(BoundedJson::Parse("[1,2,3]", &error, JsonBounds{.maxBytes = 7}));

    EXPECT_FALSE(BoundedJson::Parse("{\"a\":tru}", &error));
    EXPECT_NE(error.find("not valid JSON (at byte"), std::string::npos) << error;
    EXPECT_FALSE(BoundedJson::Parse("[\"\xff\"]", &error));  // invalid UTF-8 inside a string
    EXPECT_FALSE(BoundedJson::Parse("", &error));
    EXPECT_FALSE(BoundedJson::Parse("[1]]", &error));
    // A number too large for a double is refused as well, not thrown out of the parse.
    EXPECT_FALSE(BoundedJson::Parse("2e602", &error));
    EXPECT_EQ(error, "not valid JSON (a number out of range)");
    EXPECT_FALSE(BoundedJson::ParseOrdered("{\"a\":[-1e999]}", &error));
}

TEST(BoundedJson, OrderedParseKeepsTheTextsOrder) {
    const auto value = BoundedJson::ParseOrdered("{\"z\":1,\"a\":{\"y\":2,\"b\":3}}");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->dump(), "{\"z\":1,\"a\":{\"y\":2,\"b\":3}}");
}

}  // namespace
