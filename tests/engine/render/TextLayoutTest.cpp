// Wrapping and fitting of label text, as the headless renderer measures it and the SDL renderer
// draws it (both lay text out through TextLayout).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/HeadlessRenderer.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (const TextSegment& s : line.segments) text += s.utf8;
        lines.push_back(text);
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines, const std::string& glue) {
    std::string all;
    for (size_t i = 0; i < lines.size(); ++i) all += (i ? glue : "") + lines[i];
    return all;
}

class TextLayoutTest : public testing::Test {
  protected:
    TextLayout Lay(const std::string& text, float maxWidth, float maxHeight = 0.f, int size = 20) {
        TextStyle style;
        style.size = size;
        style.maxWidth = maxWidth;
        style.maxHeight = maxHeight;
        return TextLayout::Build(fonts_, style, text, Color::White());
    }
    FontSet fonts_;
};

const char* kEnglish = "Spend 100 coins on a prize draw for a chance to win a rare mascot today";
const char* kChinese = "花費一百枚金幣抽獎，就有機會贏得稀有的吉祥物！快來試試「今日好運」吧。";

}  // namespace

TEST_F(TextLayoutTest, LinesWrapAtWordsOrBetweenCjkCharactersWithinTheWidth) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        std::string glue;  // what joins the lines back into the text
    };
    const Case cases[] = {
        {"English at spaces", kEnglish, 220.f, " "},
        {"Traditional Chinese between characters", kChinese, 150.f, ""},
        {"a word longer than the line, between letters", "Supercalifragilisticexpialidocious", 90.f, ""},
        {"Chinese with a Latin word kept whole", "得分SCORE一百點", 70.f, ""},
    };
    for (const Case& c : cases) {
        TextLayout layout = Lay(c.text, c.width);
        std::vector<std::string> lines = LineTexts(layout);
        EXPECT_GE(lines.size(), 2u) << c.what;
        EXPECT_EQ(Join(lines, c.glue), c.text) << c.what;
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.width) << c.what;
        EXPECT_LE(layout.width, c.width) << c.what;
        EXPECT_FALSE(layout.cut) << c.what;
    }
    // No line starts with closing punctuation or ends with an opening bracket.
    for (const std::string& line : LineTexts(Lay(kChinese, 150.f))) {
        for (const char* mark : {"，", "！", "」", "。"}) EXPECT_NE(line.rfind(mark, 0), 0u) << line;
        EXPECT_FALSE(line.ends_with("「")) << line;
    }
    // Whole words: no English line ends inside one.
    for (const std::string& line : LineTexts(Lay(kEnglish, 220.f)))
        EXPECT_FALSE(line.ends_with(" ") || line.starts_with(" ")) << "'" << line << "'";
    // Latin words stay whole inside Chinese text when they fit.
    std::vector<std::string> mixed = LineTexts(Lay("得分SCORE一百點", 70.f));
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(),
                            [](const std::string& l) { return l.find("SCORE") != std::string::npos; }));
    // Line breaks are kept, and no width means no wrapping.
    EXPECT_EQ(LineTexts(Lay("one two\nthree", 0.f)), (std::vector<std::string>{"one two", "three"}));
}

TEST_F(TextLayoutTest, OverflowClampsOrShrinksToTheBox) {
    const float lineHeight = static_cast<float>(Lay("Hexfeast", 0.f).height);
    struct Case {
        const char* what;
        std::string text;
        float width;
    };
    const Case cases[] = {{"English", kEnglish, 220.f}, {"Chinese", kChinese, 150.f}};
    for (const Case& c : cases) {
        // Clamped: two whole lines fit the box, the rest is left out.
        TextLayout clamped = Lay(c.text, c.width, lineHeight * 2.5f);
        EXPECT_EQ(clamped.lines.size(), 2u) << c.what;
        EXPECT_TRUE(clamped.cut) << c.what;
        EXPECT_LE(clamped.height, lineHeight * 2.5f) << c.what;

        // Shrunk: the largest size at which all of it fits.
        TextStyle style;
        style.size = 30;
        style.maxWidth = c.width;
        style.maxHeight = lineHeight * 2.5f;
        style.shrinkToFit = true;
        TextLayout shrunk = TextLayout::Build(fonts_, style, c.text, Color::White());
        EXPECT_LT(shrunk.fontSize, 30) << c.what;
        EXPECT_FALSE(shrunk.cut) << c.what;
        EXPECT_LE(shrunk.height, style.maxHeight) << c.what;
        EXPECT_LE(shrunk.width, style.maxWidth) << c.what;
        TextLayout larger = Lay(c.text, c.width, style.maxHeight, shrunk.fontSize + 1);
        EXPECT_TRUE(larger.cut || larger.height > style.maxHeight) << c.what;
        // Text that fits keeps its size.
        EXPECT_EQ(TextLayout::Build(fonts_, style, "OK", Color::White()).fontSize, 30) << c.what;
    }
    // A box smaller than one line still shows the first.
    EXPECT_EQ(Lay(kEnglish, 220.f, 4.f).lines.size(), 1u);
}

TEST_F(TextLayoutTest, SpacingAndEffectsTakeTheirRoomInTheMeasure) {
    HeadlessRenderer headless;
    TextStyle plain;
    plain.size = 24;
    const std::string text = "Fever!\n狂熱時間";
    Vec2 base = headless.MeasureText(plain, text);
    struct Case {
        const char* what;
        int spacing;
        TextEffect effect;
        int distance;
        Vec2 extra;
    };
    const Case cases[] = {
        {"line spacing", 10, TextEffect::None, 0, {0, 10}},
        {"outline on every side", 0, TextEffect::Outline, 3, {6, 6}},
        {"shadow down and right", 0, TextEffect::Shadow, 4, {4, 4}},
    };
    for (const Case& c : cases) {
        TextStyle style = plain;
        style.lineSpacing = c.spacing;
        style.effect = c.effect;
        style.effectDistance = c.distance;
        EXPECT_EQ(headless.MeasureText(style, text), base + c.extra) << c.what;
    }
    // The headless measure is the layout's.
    TextStyle wrapped = plain;
    wrapped.maxWidth = 150.f;
    FontSet fonts;
    TextLayout layout = TextLayout::Build(fonts, wrapped, kChinese, Color::White());
    EXPECT_EQ(headless.MeasureText(wrapped, kChinese),
              (Vec2{static_cast<float>(layout.width), static_cast<float>(layout.height)}));
}
