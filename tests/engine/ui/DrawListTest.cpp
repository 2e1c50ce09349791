/*
 * Builds small panel and widget trees, runs a frame and reads back the draw commands the renderer
 * received, checking their order, colour, placement, clipping and text. The order of the commands
 * is the drawing order, so an index into lastFrame depends on panel and widget depths. Expected
 * positions are in pixels on a 720 x 1280 screen whose centre (360, 640) is the interface origin,
 * with y pointing up in the interface and down on screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/UIDrawList.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UITestScene.h"

namespace hexfeast::testing {
namespace {

using engine::DrawKind;
using engine::Vec2;

class DrawListTest : public UITest {
  protected:
    // The object's name doubles as the sprite name, which comes back as the text of the draw
    // command. DrawnNames relies on this to tell the sprites apart.
    engine::UISprite* AddSprite(engine::SceneObject* parent, const std::string& name, int depth) {
        auto* s = engine::SceneObject::New(name, parent)->AddComponent<engine::UISprite>();
        s->spriteName = name;
        s->setDepth(depth);
        return s;
    }
    // Runs a frame first, so changes made just before the call are already in the names it
    // returns, listed from back to front.
    std::vector<std::string> DrawnNames() {
        Step();
        std::vector<std::string> names;
        for (const auto& c : renderer.lastFrame()) names.push_back(c.text);
        return names;
    }
};

// Panel depth is compared before widget depth: backHigh at 50 still lies under frontLow at 0,
// because its panel is behind. Widget depths only order the sprites within one panel.
TEST_F(DrawListTest, PanelsThenDepthsDecideTheOrder) {
    engine::UIPanel* front = AddPanel(rootObject, "Front", 3);
    AddSprite(front->gameObject(), "frontLow", 0);
    AddSprite(panel->gameObject(), "backHigh", 50);
    AddSprite(panel->gameObject(), "backLow", -1);
    auto* frontHigh = AddSprite(front->gameObject(), "frontHigh", 2);
    EXPECT_THAT(DrawnNames(), ::testing::ElementsAre("backLow", "backHigh", "frontLow", "frontHigh"));

    // Raising the back panel's depth lifts all of it above.
    panel->depth = 4;
    EXPECT_THAT(DrawnNames(), ::testing::ElementsAre("frontLow", "frontHigh", "backLow", "backHigh"));

    // Inactive widgets are not drawn.
    frontHigh->gameObject()->SetActive(false);
    EXPECT_THAT(DrawnNames(), ::testing::ElementsAre("frontLow", "backLow", "backHigh"));
}

TEST_F(DrawListTest, AlphaMultipliesDownTheTree) {
    panel->setAlpha(0.5f);
    auto* container = AddSprite(panel->gameObject(), "container", 0);
    container->setAlpha(0.5f);
    auto* inner = AddSprite(container->gameObject(), "inner", 1);
    inner->setAlpha(0.8f);
    // The panel's alpha counts as well: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(inner->finalAlpha(), 0.2f);
    Step();
    ASSERT_EQ(renderer.lastFrame().size(), 2u);
    // Index 1 is the inner sprite, since its depth of 1 puts it after the container at 0.
    EXPECT_FLOAT_EQ(renderer.lastFrame()[1].color.a, 0.2f);
    // A fully transparent widget is left out.
    container->setAlpha(0.f);
    Step();
    // The inner sprite keeps its own 0.8 but disappears too, because its product with the
    // container's 0 is 0.
    EXPECT_TRUE(renderer.lastFrame().empty());
}

TEST_F(DrawListTest, WidgetQuadIsMappedToTheScreen) {
    auto* s = AddSprite(panel->gameObject(), "box", 0);
    s->SetDimensions(100, 40);
    s->setPivot(engine::UIPivot::BottomLeft);
    s->gameObject()->transform().setLocalPosition({10.f, 20.f, 0.f});
    Step();
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    const auto& c = renderer.lastFrame()[0];
    EXPECT_EQ(c.kind, DrawKind::Placeholder);
    // The command's position is where the pivot lands, not the centre of the quad. With a
    // bottom-left pivot the box extends right and up from that point.
    EXPECT_EQ(c.position, Screen(10, 20));
    EXPECT_EQ(c.size, (Vec2{100, 40}));
    // Bottom-left in interface space is the pivot (0, 1) on screen.
    EXPECT_EQ(c.pivot, (Vec2{0, 1}));
}

// The scale is 1280 / 640 = 2 pixels per unit, applied to offsets and sizes alike: x = 360 + 100 *
// 2 = 560, and 100 x 50 becomes 200 x 100.
TEST_F(DrawListTest, ConstrainedRootScalesToTheScreenHeight) {
    auto* root = rootObject->GetComponent<engine::UIRoot>();
    root->scalingStyle = engine::UIRoot::Scaling::Constrained;
    root->manualHeight = 640;  // the 1280 pixel screen is 640 units high
    auto* s = AddSprite(panel->gameObject(), "box", 0);
    s->SetDimensions(100, 50);
    s->gameObject()->transform().setLocalPosition({100.f, 0.f, 0.f});
    Step();
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(renderer.lastFrame()[0].position, (Vec2{560, 640}));
    EXPECT_EQ(renderer.lastFrame()[0].size, (Vec2{200, 100}));
}

TEST_F(DrawListTest, ClippingPanelsClipTheirWidgetsAndNestedClipsIntersect) {
    engine::UIPanel* outer = AddPanel(rootObject, "Outer", 1);
    outer->clipping = engine::UIClipping::SoftClip;
    outer->clipSize = {200.f, 200.f};
    engine::UIPanel* inner = AddPanel(outer->gameObject(), "Inner", 2);
    inner->clipping = engine::UIClipping::SoftClip;
    inner->clipCenter = {100.f, 0.f};
    inner->clipSize = {200.f, 100.f};
    AddSprite(outer->gameObject(), "a", 0);
    AddSprite(inner->gameObject(), "b", 0);
    AddSprite(panel->gameObject(), "unclipped", 0);
    Step();
    ASSERT_EQ(renderer.lastFrame().size(), 3u);
    // The fixture's own panel lies behind the other two, so its sprite comes first although it was
    // added last.
    EXPECT_FALSE(renderer.lastFrame()[0].clip.has_value());
    // 200 x 200 around the screen centre (360, 640) starts at (260, 540).
    EXPECT_EQ(renderer.lastFrame()[1].clip, (engine::Rect{260, 540, 200, 200}));
    // Alone, the inner clip would cover x 360 to 560 and y 590 to 690. The outer one ends at x =
    // 460, which leaves 100 x 100.
    EXPECT_EQ(renderer.lastFrame()[2].clip, (engine::Rect{360, 590, 100, 100}));

    // Moving the clip offset moves what is seen, not the panel.
    outer->clipOffset = {50.f, 0.f};
    Step();
    // The 50 units of offset shift the left edge from 260 to 310, while the size stays the same.
    EXPECT_EQ(renderer.lastFrame()[1].clip, (engine::Rect{310, 540, 200, 200}));
}

TEST_F(DrawListTest, LabelTakesItsTextSizeAndDrawsItsText) {
    auto* label = engine::SceneObject::New("label", panel->gameObject())->AddComponent<engine::UILabel>();
    label->setFontSize(30);
    label->setText("Hello [FF0000]red[-]");
    // The renderer measures with the real font, without the markup.
    Vec2 measured = renderer.MeasureText(label->style(), "Hello [FF0000]red[-]");
    EXPECT_GT(measured.x, 0.f);
    // The width is a whole number, so the measured size is rounded up; rounding down would make
    // the label narrower than its text.
    EXPECT_EQ(label->width(), static_cast<int>(std::ceil(measured.x)));
    Step();
    ASSERT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(renderer.lastFrame()[0].kind, DrawKind::Text);
    // The command carries the raw text with its colour codes. The markup flag in the style tells
    // the renderer to interpret them.
    EXPECT_EQ(renderer.lastFrame()[0].text, "Hello [FF0000]red[-]");
    EXPECT_TRUE(renderer.lastFrame()[0].textStyle.markup);
    EXPECT_EQ(renderer.lastFrame()[0].textStyle.size, 30);
}

}  // namespace
}  // namespace hexfeast::testing
