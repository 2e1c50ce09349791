// Vector art: SVG files drawn sharp at the size they are drawn at, cached per size, sliced into
// nine parts when they have a border, and a logged placeholder when they cannot be read.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestFiles.h"
#include "engine/core/Log.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/PlaceholderStyle.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SvgFile.h"

using namespace engine;

namespace {

const Color kBackground = Color::FromBytes(0, 0, 0);

// A red disc filling a 32 x 32 view.
const char* kDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><circle cx="16" cy="16" r="16" fill="#ff0000"/></svg>)";

// A 48 x 48 frame for slicing: red, with a blue 8 x 8 square in each corner inside a 12 px border.
const char* kFrame = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
  <rect width="48" height="48" fill="#ff0000"/>
  <rect x="0" y="0" width="8" height="8" fill="#0000ff"/><rect x="40" y="0" width="8" height="8" fill="#0000ff"/>
  <rect x="0" y="40" width="8" height="8" fill="#0000ff"/><rect x="40" y="40" width="8" height="8" fill="#0000ff"/>
</svg>)";

DrawCommand At(const std::string& file, float x, float y, float w, float h) {
    DrawCommand c = DrawCommand::Sprite(file, {x, y}, {w, h});
    c.pivot = {0, 0};
    return c;
}

// A 40 px red square at the opacity given ("1", "0.5").
std::string Square(const std::string& name, const std::string& opacity) {
    return rendertest::WriteText(
        name,
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" )"
        R"(fill="#ff0000" opacity=")" +
            opacity + R"("/></svg>)");
}

// One frame of the commands over the clear colour, captured as `name`.
std::unique_ptr<rendertest::Capture> Frame(SdlRenderer& r, Color clear,
                                           const std::vector<DrawCommand>& commands,
                                           const std::string& name) {
    r.BeginFrame(clear);
    for (const DrawCommand& c : commands) r.Submit(c);
    auto shot = std::make_unique<rendertest::Capture>(r, name);
    r.EndFrame();
    return shot;
}

}  // namespace

TEST(SvgArtTest, DrawnSharpAtTheSizeItTakesOnScreen) {
    const std::string disc = rendertest::WriteText("disc.svg", kDisc);
    // Logical 320 x 180 on a surface twice as large: the art is rasterised in real pixels.
    for (int scale : {1, 2}) {
        std::string error;
        auto r = SdlRenderer::CreateOffscreen(320 * scale, 180 * scale, 320, 180, &error);
        ASSERT_TRUE(r) << error;
        r->BeginFrame(kBackground);
        r->Submit(At(disc, 10, 10, 160, 160));
        rendertest::Capture shot(*r, "disc-x" + std::to_string(scale) + ".png");
        r->EndFrame();
        ASSERT_TRUE(shot.ok());
        const int s = scale;
        EXPECT_TRUE(shot.IsRed(90 * s, 90 * s)) << "centre";
        EXPECT_TRUE(shot.IsRed(12 * s, 90 * s)) << "just inside the left edge";
        EXPECT_TRUE(shot.IsBlack(15 * s, 15 * s)) << "outside the disc, inside its quad";
        // A 32 px drawing enlarged five times would blur or step its edge over several pixels.
        EXPECT_LE(shot.EdgeWidth(90 * s, 5 * s, 20 * s), 2) << "left edge at scale " << scale;
        EXPECT_EQ(r->textures().rasterCount(), 1);
    }
}

TEST(SvgArtTest, OpaqueArtCoversWhatIsBelowAndFadedOrSeeThroughArtBlends) {
    const std::string solid = Square("solid.svg", "1"), seeThrough = Square("see-through.svg", "0.5");
    std::string error;
    auto r = SdlRenderer::CreateOffscreen(160, 40, 160, 40, &error);
    ASSERT_TRUE(r) << error;
    r->BeginFrame(Color::FromBytes(0, 0, 255));
    r->Submit(At(solid, 0, 0, 40, 40));
    DrawCommand faded = At(solid, 40, 0, 40, 40);
    faded.color = faded.color.WithAlpha(0.5f);
    r->Submit(faded);
    r->Submit(At(seeThrough, 80, 0, 40, 40));
    r->Submit(At(solid, 120, 0, 40, 40));  // the same raster again, unfaded after the faded draw
    rendertest::Capture shot(*r, "opaque.png");
    r->EndFrame();
    ASSERT_TRUE(shot.ok());
    EXPECT_TRUE(shot.IsRed(20, 20));
    for (int x : {60, 100}) {
        const rendertest::Rgb mixed = shot.At(x, 20);
        EXPECT_NEAR(mixed.r, 128, 8) << x;
        EXPECT_NEAR(mixed.b, 127, 8) << x;
    }
    EXPECT_TRUE(shot.IsRed(140, 20));
}

// Faded art with see-through parts looks the same from its first frame to when its fade holds,
// clear tiles left out; into a memory surface it is blended with its fade, with no picture made.
TEST(SvgArtTest, FadedSparseArtLooksTheSameOnceItsFadeHolds) {
    const std::string dots = rendertest::WriteText(
        "dots.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
        R"(<rect width="20" height="20" fill="#ff0000"/><rect x="100" y="100" width="28" height="28" fill="#ff0000" opacity="0.5"/></svg>)");
    auto r = SdlRenderer::CreateOffscreen(160, 160);
    ASSERT_TRUE(r);
    DrawCommand faded = At(dots, 10, 10, 128, 128);
    faded.color = faded.color.WithAlpha(0.5f);
    auto draw = [&](const std::string& name) {
        return Frame(*r, Color::FromBytes(0, 0, 255), {faded}, name);
    };
    auto first = draw("faded_first.png");
    for (int i = 0; i < ComposedTextureCache::kSettleFrames; ++i) draw("faded_settling.png");
    const int64_t composed = r->composed().composeCount();
    auto settled = draw("faded_settled.png");
    EXPECT_EQ(composed, 0) << "blended straight into the memory surface, a fade needs no picture of its own";
    EXPECT_EQ(r->composed().composeCount(), composed);
    ASSERT_TRUE(first->ok() && settled->ok());
    for (auto [x, y] : std::vector<std::pair<int, int>>{{15, 15}, {60, 60}, {125, 125}, {5, 150}}) {
        const rendertest::Rgb a = first->At(x, y), b = settled->At(x, y);
        EXPECT_NEAR(a.r, b.r, 2) << x << "," << y;
        EXPECT_NEAR(a.b, b.b, 2) << x << "," << y;
    }
    EXPECT_NEAR(settled->At(15, 15).r, 128, 8) << "half faded red over blue";
    EXPECT_NEAR(settled->At(125, 125).r, 64, 8) << "a half see-through part faded by half";
    EXPECT_EQ(settled->At(60, 60).b, 255) << "the clear middle leaves the blue as it is";
}

// A frame is cleared before its first draw unless that draw is opaque art over the whole screen:
// see-through art over the whole screen shows the clear colour under it, not the last frame.
TEST(SvgArtTest, OnlyOpaqueArtOverTheWholeScreenSavesTheClear) {
    const std::string solid = Square("cover_solid.svg", "1"), seeThrough = Square("cover_half.svg", "0.5");
    auto r = SdlRenderer::CreateOffscreen(40, 40);
    ASSERT_TRUE(r);
    auto frame = [&](const std::string& file, float x, const std::string& name) {
        return Frame(*r, Color::FromBytes(0, 0, 255), {At(file, x, 0, 40, 40)}, name);
    };
    EXPECT_TRUE(frame(solid, 0, "cover_solid.png")->IsRed(20, 20));
    const rendertest::Rgb half = frame(seeThrough, 0, "cover_half.png")->At(20, 20);
    EXPECT_NEAR(half.r, 128, 8);
    EXPECT_NEAR(half.b, 127, 8) << "blended over the clear colour";
    frame(solid, 0, "cover_solid_again.png");
    // Opaque but short of the screen's edge: cleared, so the edge shows blue.
    auto shifted = frame(solid, 4, "cover_shifted.png");
    EXPECT_TRUE(shifted->IsBlue(1, 20));
    EXPECT_TRUE(shifted->IsRed(20, 20));
}

TEST(SvgArtTest, RasterisedOncePerSizeAndNotEveryFrameOfATween) {
    const std::string disc = rendertest::WriteText("disc.svg", kDisc);
    auto r = SdlRenderer::CreateOffscreen(320, 180);
    ASSERT_TRUE(r);
    auto frame = [&](std::vector<float> sides) {
        r->BeginFrame(kBackground);
        for (float side : sides) r->Submit(At(disc, 0, 0, side, side));
        r->EndFrame();
    };
    frame({96});
    frame({96});
    frame({97});  // within the rounding of 96
    EXPECT_EQ(r->textures().rasterCount(), 1);
    EXPECT_EQ(r->textures().rasterSizes(disc), 1u);

    // A size tween from 40 to 160 over 30 frames: rasterised a few times, not every frame.
    for (int i = 0; i <= 30; ++i) frame({40.f + 4.f * i});
    int64_t during = r->textures().rasterCount() - 1;
    EXPECT_GE(during, 3);
    EXPECT_LE(during, 10);
    // It comes to rest: its final size is rasterised within a few frames and then kept.
    for (int i = 0; i < 8; ++i) frame({160});
    int64_t settled = r->textures().rasterCount();
    for (int i = 0; i < 8; ++i) frame({160, 96});
    EXPECT_LE(r->textures().rasterCount(), settled + 1);
    int64_t both = r->textures().rasterCount();
    for (int i = 0; i < 8; ++i) frame({160, 96});
    EXPECT_EQ(r->textures().rasterCount(), both);

    // Sizes no longer drawn are dropped after a while.
    for (int i = 0; i < TextureCache::kMaxIdleFrames + 2; ++i) frame({160});
    EXPECT_EQ(r->textures().rasterSizes(disc), 1u);

    // Art that leaves the screen for a while keeps its last size: back, it is not rasterised again.
    const int64_t before = r->textures().rasterCount();
    for (int i = 0; i < TextureCache::kMaxIdleFrames + 2; ++i) frame({});
    frame({160});
    EXPECT_EQ(r->textures().rasterCount(), before);
    for (int i = 0; i < TextureCache::kMaxIdleArtFrames + 2; ++i) frame({});
    EXPECT_EQ(r->textures().rasterSizes(disc), 0u) << "dropped after a long while";
}

TEST(SvgArtTest, MissingOrUnreadableArtIsALoggedPlaceholder) {
    struct Case {
        const char* name;
        const char* content;  // null: no file at all
    };
    const Case cases[] = {
        {"jewel_missing.svg", nullptr},
        {"jewel_text.svg", "this is not a drawing"},
        {"jewel_nosize.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect width='4' height='4'/></svg>"},
        {"jewel_huge.svg", "<svg width='100000' height='100000'></svg>"},
        {"jewel_cut.svg", "<svg width='10' height='10"},
        {"jewel_html.svg", "<html><body>not art</body></html>"},
    };
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    auto r = SdlRenderer::CreateOffscreen(200, 100);
    ASSERT_TRUE(r);
    HeadlessRenderer headless;
    for (const Case& c : cases) {
        std::string path = c.content ? rendertest::WriteText(c.name, c.content)
                                     : (rendertest::OutputDir() / c.name).string();
        warnings.clear();
        for (int frame = 0; frame < 2; ++frame) {
            r->BeginFrame(kBackground);
            r->Submit(At(path, 0, 0, 100, 100));
            if (frame == 1) {
                rendertest::Capture shot(*r, std::string(c.name) + ".png");
                ASSERT_TRUE(shot.ok());
                Color fill =
                    PlaceholderStyle::ForName(std::string(c.name).substr(0, std::string(c.name).size() - 4))
                        .fill;
                rendertest::Rgb p = shot.At(10, 10);
                EXPECT_NEAR(p.r, Color::ToByte(fill.r), 1) << c.name;
                EXPECT_NEAR(p.g, Color::ToByte(fill.g), 1) << c.name;
                EXPECT_NEAR(p.b, Color::ToByte(fill.b), 1) << c.name;
            }
            r->EndFrame();
        }
        // Logged once, not every frame.
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find(c.name), std::string::npos) << warnings[0];
        EXPECT_FALSE(r->TextureSize(path).has_value()) << c.name;
        EXPECT_FALSE(headless.TextureSize(path).has_value()) << c.name;
    }
    Log::SetSink(previous);
}

// A file is read up to its size bound and refused past it; what is kept costs what the file holds,
// not the bound (every piece of art stays in memory for its next size).
TEST(SvgArtTest, ReadFilesAreBoundedAndKeepOnlyWhatTheyHold) {
    const std::string small = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'></svg>";
    std::optional<SvgFile> read = SvgFile::Read(rendertest::WriteText("small.svg", small));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->document, small);
    EXPECT_LT(read->document.capacity(), 4096u);
    std::string atBound = small + std::string(SvgFile::kMaxBytes - small.size(), ' ');
    read = SvgFile::Read(rendertest::WriteText("at_bound.svg", atBound));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->document.size(), SvgFile::kMaxBytes);
    std::string error;
    EXPECT_FALSE(SvgFile::Read(rendertest::WriteText("past_bound.svg", atBound + " "), &error));
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST(SvgArtTest, NaturalSizeComesFromTheRootElement) {
    struct Case {
        const char* document;
        std::optional<Vec2> size;
    };
    const Case cases[] = {
        {"<svg width='64' height='32'/>", Vec2{64, 32}},
        {"<svg width=\"64px\" height=\"32px\" viewBox=\"0 0 8 4\"></svg>", Vec2{64, 32}},
        {"<svg viewBox='0 0 120 80'></svg>", Vec2{120, 80}},
        {"<svg viewBox='-5,-5,120,80'></svg>", Vec2{120, 80}},
        {"<svg width='60' viewBox='0 0 120 80'></svg>", Vec2{60, 40}},
        {"<svg width='100%' height='100%' viewBox='0 0 30 20'></svg>", Vec2{30, 20}},
        {"<svg width='1in' height='72pt'></svg>", Vec2{96, 96}},
        {"<?xml version='1.0'?>\n<!-- <svg width='1' height='1'> -->\n<!DOCTYPE svg>\n<svg\nheight='5' "
         "width='7'>",
         Vec2{7, 5}},
        {"<svg stroke-width='3' viewBox='0 0 10 10'></svg>", Vec2{10, 10}},
        {"<svg></svg>", std::nullopt},
        {"<svgx width='4' height='4'></svgx>", std::nullopt},
        {"<html><svg width='4' height='4'></svg></html>", std::nullopt},
        {"<svg width='0' height='4'></svg>", std::nullopt},
        {"<svg viewBox='0 0 -4 4'></svg>", std::nullopt},
        {"<svg width='nan' height='4'></svg>", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgFile::NaturalSize(c.document), c.size) << c.document;

    // The headless renderer reports the same size without drawing.
    HeadlessRenderer headless;
    EXPECT_EQ(headless.TextureSize(rendertest::WriteText("frame.svg", kFrame)), (Vec2{48, 48}));
}

TEST(SvgArtTest, NineSlicePartsKeepTheirCorners) {
    struct Case {
        const char* what;
        Vec2 size;
        Insets border;
        float scale;
        size_t parts;
        bool wholeArt;       // every part of the art has room in the quad
        Rect topLeftQuad;    // the first part, in unit coordinates of the quad
        Rect topLeftSource;  // and of the art
    };
    // clang-format off
    const Case cases[] = {
        {"wide", {300, 60}, {12, 12, 12, 12}, 1.f, 9, true, {0, 0, 12.f / 300, 12.f / 60}, {0, 0, 0.25f, 0.25f}},
        {"scaled by the transform", {300, 60}, {12, 12, 12, 12}, 2.f, 9, true, {0, 0, 24.f / 300, 24.f / 60},
         {0, 0, 0.25f, 0.25f}},
        {"narrower than its corners", {16, 60}, {12, 12, 12, 12}, 1.f, 6, false, {0, 0, 0.5f, 12.f / 60},
         {0, 0, 0.25f, 0.25f}},
        {"left and right only", {300, 60}, {12, 0, 12, 0}, 1.f, 3, true, {0, 0, 12.f / 300, 1}, {0, 0, 0.25f, 1}},
        {"border past the art", {300, 60}, {40, 12, 40, 12}, 1.f, 9, true, {0, 0, 24.f / 300, 12.f / 60},
         {0, 0, 0.5f, 0.25f}},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<SlicePatch> parts = NineSlicePatches(c.size, {48, 48}, c.border, c.scale);
        ASSERT_EQ(parts.size(), c.parts) << c.what;
        auto near = [](Rect a, Rect b) {
            return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f &&
                   std::abs(a.width - b.width) < 1e-5f && std::abs(a.height - b.height) < 1e-5f;
        };
        EXPECT_TRUE(near(parts.front().quad, c.topLeftQuad)) << c.what;
        EXPECT_TRUE(near(parts.front().source, c.topLeftSource)) << c.what;
        // The parts tile the quad, and the art when it all has room.
        float quadArea = 0.f, sourceArea = 0.f;
        for (const SlicePatch& p : parts) {
            quadArea += p.quad.width * p.quad.height;
            sourceArea += p.source.width * p.source.height;
        }
        EXPECT_NEAR(quadArea, 1.f, 1e-5f) << c.what;
        if (c.wholeArt) {
            EXPECT_NEAR(sourceArea, 1.f, 1e-5f) << c.what;
        }
    }
}

// Drawn from its parts at first, and once its size has held for a few frames as one picture put
// together once: both look the same.
TEST(SvgArtTest, SlicedArtKeepsItsCornersAtAnySize) {
    const std::string frame = rendertest::WriteText("frame.svg", kFrame);
    auto r = SdlRenderer::CreateOffscreen(400, 200);
    ASSERT_TRUE(r);
    struct Quad {
        int x, y, w, h;
    };
    const Quad quads[] = {{10, 10, 300, 60}, {10, 90, 64, 100}, {330, 10, 48, 48}};
    std::vector<DrawCommand> sliced;
    for (const Quad& q : quads) {
        DrawCommand c = At(frame, q.x, q.y, q.w, q.h);
        c.slices = {12, 12, 12, 12};
        sliced.push_back(c);
    }
    auto draw = [&](const std::string& name) { return Frame(*r, kBackground, sliced, name); };
    std::vector<std::unique_ptr<rendertest::Capture>> shots;
    shots.push_back(draw("sliced.png"));
    EXPECT_EQ(r->composed().composeCount(), 0);
    for (int i = 0; i < ComposedTextureCache::kSettleFrames; ++i) draw("settling.png");
    shots.push_back(draw("sliced_whole.png"));
    shots.push_back(draw("sliced_whole_again.png"));
    EXPECT_EQ(r->composed().composeCount(), 3);
    for (const auto& shot : shots) {
        ASSERT_TRUE(shot->ok());
        for (const Quad& q : quads) {
            const std::string where = std::to_string(q.w) + "x" + std::to_string(q.h);
            // Each corner holds its 8 px blue square, the same on the left and on the right.
            for (int corner = 0; corner < 4; ++corner) {
                int x0 = corner % 2 == 0 ? q.x : q.x + q.w - 8;
                int y0 = corner / 2 == 0 ? q.y : q.y + q.h - 8;
                EXPECT_TRUE(shot->IsBlue(x0, y0) && shot->IsBlue(x0 + 7, y0 + 7))
                    << where << " corner " << corner;
                int outX = corner % 2 == 0 ? x0 + 8 : x0 - 1;
                EXPECT_TRUE(shot->IsRed(outX, y0 + 4)) << where << " beside corner " << corner;
            }
            // No seam between the parts, and nothing outside the quad.
            for (int x = q.x + 8; x < q.x + q.w - 8; ++x)
                EXPECT_TRUE(shot->IsRed(x, q.y + q.h / 2)) << where << " x " << x;
            EXPECT_TRUE(shot->IsBlack(q.x + q.w, q.y + q.h / 2)) << where;
            EXPECT_TRUE(shot->IsBlack(q.x + q.w / 2, q.y + q.h)) << where;
        }
    }
}
