/*
 * Checks that the headless renderer records draw commands instead of drawing them, and that it
 * still measures textures and text. Commands gather between BeginFrame and EndFrame; ending the
 * frame makes them readable as the last frame, so the two lists have to be checked at different
 * moments.
 */
#include "engine/render/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include "RenderTestFiles.h"

using namespace engine;

TEST(HeadlessRendererTest, RecordsEachFrameInDrawOrder) {
    HeadlessRenderer renderer({320.f, 480.f});
    renderer.BeginFrame(Color::Black());
    renderer.Submit(DrawCommand::Filled({0, 0, 320, 480}, Color(0, 0, 1)));
    DrawCommand jewel = DrawCommand::Sprite("jewel_2.png", {1.f, 2.f}, {0.5f, 0.5f});
    jewel.space = DrawSpace::World;
    renderer.Submit(jewel);
    DrawCommand label = DrawCommand::Label("[FF0000]3[-] combo", {10, 10, 100, 30});
    // Submitting a vector has to append its commands in order after the single ones, giving four
    // in the frame.
    std::vector<DrawCommand> rest{label, DrawCommand::PlaceholderShape("mascot", {5, 5}, {10, 10})};
    renderer.Submit(rest);

    ASSERT_EQ(renderer.commands().size(), 4u);
    EXPECT_TRUE(renderer.lastFrame().empty());  // not ended yet
    renderer.EndFrame();

    const std::vector<DrawCommand>& frame = renderer.lastFrame();
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame[0].kind, DrawKind::FilledRect);
    EXPECT_EQ(frame[1].texture, "jewel_2.png");
    EXPECT_EQ(frame[1].space, DrawSpace::World);
    EXPECT_EQ(frame[2].text, "[FF0000]3[-] combo");
    EXPECT_EQ(frame[3].kind, DrawKind::Placeholder);
    EXPECT_EQ(renderer.clearColor(), Color::Black());

    // The next frame starts empty; the ended one stays readable until the next ends.
    renderer.BeginFrame(Color::White());
    EXPECT_TRUE(renderer.commands().empty());
    EXPECT_EQ(renderer.lastFrame().size(), 4u);
    renderer.Submit(DrawCommand::Filled({1, 1, 1, 1}, Color::White()));
    renderer.EndFrame();
    EXPECT_EQ(renderer.lastFrame().size(), 1u);
    EXPECT_EQ(renderer.frameCount(), 2);
    // Commands are counted, not calls, and the count runs across frames: 4 in the first and 1 in
    // the second.
    EXPECT_EQ(renderer.submitCount(), 5);
    // No pixels exist to save, so the capture has to report failure.
    EXPECT_FALSE(renderer.CapturePng((rendertest::OutputDir() / "headless.png").string()));
}

TEST(HeadlessRendererTest, SizesComeFromFilesAndFonts) {
    HeadlessRenderer renderer;
    // Unequal sides would show up a swap of width and height.
    std::string png = rendertest::WriteSolidPng("headless-size.png", 37, 21, 255, 255, 255);
    EXPECT_EQ(renderer.TextureSize(png), (Vec2{37.f, 21.f}));
    EXPECT_FALSE(renderer.TextureSize("no/such/file.png").has_value());

    TextStyle style;
    style.size = 24;
    Vec2 one = renderer.MeasureText(style, "Hexfeast");
    Vec2 two = renderer.MeasureText(style, "Hexfeast\nHexfeast Hexfeast");
    EXPECT_GT(one.x, 24.f * 3);
    EXPECT_GT(one.y, 20.f);
    // The widest line sets the width: the second has two words, so it must clearly exceed one.
    EXPECT_GT(two.x, one.x * 1.5f);
    EXPECT_NEAR(two.y, one.y * 2.f, 1.f);
    // Markup takes no room.
    EXPECT_EQ(renderer.MeasureText(style, "[00FF00]Hexfeast[-]"), one);
    // CJK falls back to a font that has the glyphs: wider than nothing, as tall as a line.
    Vec2 cjk = renderer.MeasureText(style, "繁體中文");
    // Four characters at size 24 must be wider than 72.
    EXPECT_GT(cjk.x, 24.f * 3);
}
