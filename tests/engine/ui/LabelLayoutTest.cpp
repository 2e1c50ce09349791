// Labels wrap, clamp, shrink or grow to their text as their overflow says, and take the face of
// the dictionary's current language.
#include <gtest/gtest.h>

#include "engine/ui/LanguageFonts.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "tests/engine/ui/UITestScene.h"

namespace hexfeast::testing {
namespace {

using engine::UIFont;
using engine::UILabel;

const char* kLong = "Spend 100 coins on a prize draw for a chance to win a rare mascot today";
const char* kLongChinese = "花費一百枚金幣抽獎，就有機會贏得稀有的吉祥物！快來試試今日好運吧。";

class LabelLayoutTest : public UITest {
  protected:
    void TearDown() override {
        engine::Localization::Clear();
        UITest::TearDown();
    }
    UILabel* AddLabel(const std::string& text, UILabel::Overflow overflow, int width, int height) {
        auto* label = engine::SceneObject::New("Label", panel->gameObject())->AddComponent<UILabel>();
        label->setOverflow(overflow);
        label->SetDimensions(width, height);
        label->setFontSize(24);
        label->setText(text);
        return label;
    }
};

TEST_F(LabelLayoutTest, OverflowDecidesBetweenWrappingClampingShrinkingAndGrowing) {
    const float line = AddLabel("Hexfeast", UILabel::Overflow::ResizeFreely, 10, 10)->printedSize().y;
    ASSERT_GT(line, 20.f);
    for (const char* text : {kLong, kLongChinese}) {
        // Resize height: wraps at the width and grows to all its lines; a wider label needs fewer.
        UILabel* tall = AddLabel(text, UILabel::Overflow::ResizeHeight, 240, 10);
        tall->setHeight(10);  // ignored: the height is the text's
        EXPECT_EQ(tall->width(), 240) << text;
        EXPECT_GE(tall->height(), static_cast<int>(3 * line)) << text;
        const int narrowHeight = tall->height();
        tall->setWidth(480);
        EXPECT_LT(tall->height(), narrowHeight) << text;
        EXPECT_LE(tall->printedSize().x, 480.f) << text;

        // Clamp: wraps at the width and shows what fits the height.
        UILabel* clamped =
            AddLabel(text, UILabel::Overflow::ClampContent, 240, static_cast<int>(2.5f * line));
        EXPECT_LE(clamped->printedSize().y, 2.5f * line) << text;
        EXPECT_GE(clamped->printedSize().y, 1.5f * line) << text;
        EXPECT_EQ(clamped->height(), static_cast<int>(2.5f * line)) << text;

        // Shrink: all of it, smaller, inside the rect.
        UILabel* shrunk =
            AddLabel(text, UILabel::Overflow::ShrinkContent, 240, static_cast<int>(2.5f * line));
        engine::Vec2 printed = shrunk->printedSize();
        EXPECT_LE(printed.x, 240.f) << text;
        EXPECT_LE(printed.y, 2.5f * line) << text;

        // Resize freely: one line as long as the text.
        UILabel* free = AddLabel(text, UILabel::Overflow::ResizeFreely, 10, 10);
        EXPECT_GT(free->width(), 480) << text;
        EXPECT_LT(free->height(), static_cast<int>(1.5f * line)) << text;
    }
    // The drawn command carries the box the text is fitted to.
    UILabel* shrunk = AddLabel(kLong, UILabel::Overflow::ShrinkContent, 240, 60);
    shrunk->setSpacingY(4);
    shrunk->setEffect(UILabel::Effect::Outline, engine::Color::Black(), 2);
    Step();
    const engine::DrawCommand& c = renderer.lastFrame().back();
    EXPECT_EQ(c.textStyle.maxWidth, 240.f);
    EXPECT_EQ(c.textStyle.maxHeight, 60.f);
    EXPECT_TRUE(c.textStyle.shrinkToFit);
    EXPECT_EQ(c.textStyle.lineSpacing, 4);
    EXPECT_EQ(c.textStyle.effect, engine::TextEffect::Outline);
    EXPECT_EQ(c.textStyle.effectDistance, 2);
}

TEST_F(LabelLayoutTest, FontFollowsTheDictionaryLanguage) {
    using engine::LanguageFonts;
    struct Case {
        const char* language;
        std::string body, bodyCjk, title, titleCjk;
    };
    const std::string regular = LanguageFonts::kCjkRegular, bold = LanguageFonts::kCjkBold;
    const Case cases[] = {
        {"en", LanguageFonts::kDejaVu, regular + "#Noto Sans CJK TC", LanguageFonts::kRounded,
         bold + "#Noto Sans CJK TC"},
        {"zh_Hant", regular + "#Noto Sans CJK TC", regular + "#Noto Sans CJK TC", LanguageFonts::kRounded,
         bold + "#Noto Sans CJK TC"},
        {"zh_Hans", regular + "#Noto Sans CJK SC", regular + "#Noto Sans CJK SC", LanguageFonts::kRounded,
         bold + "#Noto Sans CJK SC"},
        {"jp", regular + "#Noto Sans CJK JP", regular + "#Noto Sans CJK JP", LanguageFonts::kRounded,
         bold + "#Noto Sans CJK JP"},
    };
    UILabel* body = AddLabel("Hexfeast 歡迎", UILabel::Overflow::ResizeFreely, 10, 10);
    UILabel* title = AddLabel("Hexfeast 歡迎", UILabel::Overflow::ResizeFreely, 10, 10);
    title->setFont(UIFont::Of(UIFont::Role::Title));
    UILabel* own = AddLabel("Hexfeast", UILabel::Overflow::ResizeFreely, 10, 10);
    own->setFont(std::make_shared<UIFont>(LanguageFonts::kDejaVu));
    for (const Case& c : cases) {
        engine::Localization::setLanguage(c.language);
        Step();
        ASSERT_EQ(renderer.lastFrame().size(), 3u);
        const engine::TextStyle& b = renderer.lastFrame()[0].textStyle;
        const engine::TextStyle& t = renderer.lastFrame()[1].textStyle;
        const engine::TextStyle& o = renderer.lastFrame()[2].textStyle;
        EXPECT_EQ(b.font, c.body) << c.language;
        EXPECT_EQ(b.fallback, c.bodyCjk) << c.language;
        EXPECT_EQ(t.font, c.title) << c.language;
        EXPECT_EQ(t.fallback, c.titleCjk) << c.language;
        // A label with a font file of its own keeps it; its CJK glyphs still follow the language.
        EXPECT_EQ(o.font, LanguageFonts::kDejaVu) << c.language;
        EXPECT_EQ(o.fallback, c.bodyCjk) << c.language;
    }
    // The label's size follows its new face: Latin letters of the Japanese face are wider.
    engine::Localization::setLanguage("en");
    const int latinWidth = body->width();
    engine::Localization::setLanguage("jp");
    EXPECT_NE(body->width(), latinWidth);
    EXPECT_EQ(static_cast<float>(body->width()), std::ceil(body->printedSize().x));
}

}  // namespace
}  // namespace hexfeast::testing
