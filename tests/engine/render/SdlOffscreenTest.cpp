#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "RenderTestFiles.h"
#include "engine/render/PlaceholderStyle.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
const Color kBackground = Color::FromBytes(20, 20, 30);

struct Pixel {
    int r, g, b;
};

// A captured frame read back from its PNG.
class Shot {
  public:
    explicit Shot(const std::string& path) : surface_(IMG_Load(path.c_str())) {
        if (surface_) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface_);
            surface_ = rgba;
        }
    }
    ~Shot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Pixel At(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    bool IsBackground(int x, int y) const {
        Pixel p = At(x, y);
        return std::abs(p.r - 20) + std::abs(p.g - 20) + std::abs(p.b - 30) < 24;
    }
    // Count of drawn (non-background) pixels inside the rect.
    int Drawn(Rect r) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < r.yMax(); ++y)
            for (int x = static_cast<int>(r.x); x < r.xMax(); ++x) n += IsBackground(x, y) ? 0 : 1;
        return n;
    }
    // Bounds of the drawn pixels inside the rect (empty when none).
    Rect DrawnBounds(Rect r) const {
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = static_cast<int>(r.y); y < r.yMax(); ++y)
            for (int x = static_cast<int>(r.x); x < r.xMax(); ++x)
                if (!IsBackground(x, y)) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        return Rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    }
    // Share of differing drawn/not-drawn pixels between two equally sized areas.
    double MaskDifference(Rect a, Rect b) const {
        int w = static_cast<int>(std::min(a.width, b.width)),
            h = static_cast<int>(std::min(a.height, b.height));
        int differ = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differ += IsBackground(a.x + x, a.y + y) != IsBackground(b.x + x, b.y + y) ? 1 : 0;
        return w * h > 0 ? static_cast<double>(differ) / (w * h) : 0.0;
    }

  private:
    SDL_Surface* surface_;
};

void ExpectColor(const Shot& shot, int x, int y, Pixel want, int tolerance, const char* what) {
    Pixel p = shot.At(x, y);
    EXPECT_NEAR(p.r, want.r, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(p.g, want.g, tolerance) << what << " at " << x << "," << y;
    EXPECT_NEAR(p.b, want.b, tolerance) << what << " at " << x << "," << y;
}

Pixel Bytes(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b)};
}

const Rect kLatinBox{10, 200, 220, 40};
const Rect kCjkBox{10, 250, 220, 50};
const Rect kUnassignedBox{240, 262, 200, 50};
const Rect kMarkupBox{400, 90, 230, 50};

class SdlOffscreenTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        renderer_ = SdlRenderer::CreateOffscreen(kWidth, kHeight, 0, 0, &error);
        ASSERT_TRUE(renderer_) << error;
        white_ = rendertest::WriteSolidPng("white.png", 16, 16, 255, 255, 255);
    }

    // The scene every pixel check reads; written to test-output/render/offscreen.png.
    std::string DrawScene() {
        SdlRenderer& r = *renderer_;
        r.BeginFrame(kBackground);
        r.Submit(DrawCommand::Filled({10, 10, 100, 60}, Color(1, 0, 0)));
        DrawCommand clipped = DrawCommand::Filled({0, 0, kWidth, kHeight}, Color(0, 1, 0));
        clipped.clip = Rect(130, 10, 60, 60);
        r.Submit(clipped);
        r.Submit(DrawCommand::Filled({210, 10, 60, 60}, Color(1, 1, 1, 0.5f)));
        DrawCommand placeholder = DrawCommand::PlaceholderShape("jewel_3", {290, 10}, {100, 60});
        placeholder.pivot = {0, 0};
        r.Submit(placeholder);
        DrawCommand missing = DrawCommand::Sprite("no/such/jewel_5.png", {410, 10}, {100, 60});
        missing.pivot = {0, 0};
        r.Submit(missing);
        DrawCommand tinted = DrawCommand::Sprite(white_, {10, 90}, {60, 60});
        tinted.pivot = {0, 0};
        tinted.color = Color(0, 0, 1);
        r.Submit(tinted);
        DrawCommand radial = DrawCommand::Sprite(white_, {90, 90}, {100, 100});
        radial.pivot = {0, 0};
        radial.radial = RadialFill{0.25f, FillOrigin::Bottom, true};
        r.Submit(radial);
        DrawCommand turned = DrawCommand::Filled({0, 0, 100, 20}, Color(1, 1, 0));
        turned.position = {250, 140};
        turned.pivot = {0.5f, 0.5f};
        turned.rotation = 90.f;
        r.Submit(turned);
        r.camera().SetPosition({0, 0});
        r.camera().SetOrthographicSize(5.f);
        DrawCommand world = DrawCommand::Filled({}, Color(0, 1, 1));
        world.space = DrawSpace::World;
        world.position = {7.f, -3.f};
        world.size = {1.f, 1.f};
        world.pivot = {0.5f, 0.5f};
        r.Submit(world);

        TextStyle latin;
        latin.size = 24;
        r.Submit(DrawCommand::Label("Hexfeast 123", kLatinBox, latin));
        TextStyle cjk;
        cjk.size = 32;
        r.Submit(DrawCommand::Label("繁體中文", kCjkBox, cjk));
        // U+0378 is unassigned: every font draws its missing-glyph box for it.
        r.Submit(DrawCommand::Label("\u0378\u0378\u0378\u0378", kUnassignedBox, cjk));
        r.Submit(DrawCommand::Label("[FF0000]MMMM[-][00FF00]MMMM[-]", kMarkupBox, latin));

        std::string path = (rendertest::OutputDir() / "offscreen.png").string();
        EXPECT_TRUE(r.CapturePng(path));
        r.EndFrame();
        return path;
    }

    std::unique_ptr<SdlRenderer> renderer_;
    std::string white_;
};

}  // namespace

TEST_F(SdlOffscreenTest, ShapesLandWhereTheCommandsPutThem) {
    Shot shot(DrawScene());
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), kWidth);
    ASSERT_EQ(shot.height(), kHeight);

    ExpectColor(shot, 5, 5, {20, 20, 30}, 0, "background");
    ExpectColor(shot, 60, 40, {255, 0, 0}, 0, "red rect");
    ExpectColor(shot, 109, 69, {255, 0, 0}, 0, "red rect corner");
    ExpectColor(shot, 111, 40, {20, 20, 30}, 0, "outside red rect");
    ExpectColor(shot, 160, 40, {0, 255, 0}, 0, "inside clip");
    ExpectColor(shot, 200, 40, {20, 20, 30}, 0, "outside clip");
    ExpectColor(shot, 160, 80, {20, 20, 30}, 0, "below clip");
    ExpectColor(shot, 240, 40, {137, 137, 142}, 2, "half-transparent white");

    Pixel jewel3 = Bytes(PlaceholderStyle::ForName("jewel_3").fill);
    Pixel jewel5 = Bytes(PlaceholderStyle::ForName("jewel_5").fill);
    ExpectColor(shot, 300, 20, jewel3, 1, "placeholder");
    ExpectColor(shot, 290, 10, Bytes(PlaceholderStyle::ForName("jewel_3").outline), 1, "placeholder edge");
    ExpectColor(shot, 420, 20, jewel5, 1, "missing texture placeholder");
    // The name is written on the placeholder.
    EXPECT_GT(shot.Drawn({300, 25, 80, 25}), 0);
    int label = 0;
    for (int y = 25; y < 50; ++y)
        for (int x = 300; x < 380; ++x) {
            Pixel p = shot.At(x, y);
            label +=
                std::abs(p.r - jewel3.r) + std::abs(p.g - jewel3.g) + std::abs(p.b - jewel3.b) > 60 ? 1 : 0;
        }
    EXPECT_GT(label, 30) << "name text on the placeholder";

    ExpectColor(shot, 40, 120, {0, 0, 255}, 0, "tinted sprite");
    ExpectColor(shot, 115, 165, {255, 255, 255}, 0, "radial fill, bottom-left quarter");
    ExpectColor(shot, 165, 115, {20, 20, 30}, 0, "radial fill, top-right");
    ExpectColor(shot, 115, 115, {20, 20, 30}, 0, "radial fill, top-left");
    ExpectColor(shot, 165, 165, {20, 20, 30}, 0, "radial fill, bottom-right");
    ExpectColor(shot, 250, 100, {255, 255, 0}, 0, "rotated rect, now upright");
    ExpectColor(shot, 290, 140, {20, 20, 30}, 0, "rotated rect, old width");
    // World (7, -3) with 36 pixels per unit from the centre (320, 180).
    ExpectColor(shot, 572, 288, {0, 255, 255}, 0, "world rect");
    ExpectColor(shot, 572, 310, {20, 20, 30}, 0, "below world rect");
}

TEST_F(SdlOffscreenTest, LatinAndChineseTextIsDrawnWithRealGlyphs) {
    Shot shot(DrawScene());
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.Drawn(kLatinBox), 150);
    Rect cjk = shot.DrawnBounds(kCjkBox);
    Rect boxes = shot.DrawnBounds(kUnassignedBox);
    ASSERT_GT(shot.Drawn(kCjkBox), 300);
    ASSERT_GT(boxes.width, 0.f);
    // Four full-width glyphs at 32 px.
    EXPECT_GT(cjk.width, 100.f);
    // Not the missing-glyph box: the whole label, and each glyph against its neighbour (boxes
    // would all look the same).
    EXPECT_GT(shot.MaskDifference(cjk, boxes), 0.2);
    float cell = cjk.width / 4.f;
    for (int i = 0; i + 1 < 4; ++i) {
        Rect a(cjk.x + i * cell, cjk.y, cell, cjk.height);
        Rect b(cjk.x + (i + 1) * cell, cjk.y, cell, cjk.height);
        EXPECT_GT(shot.MaskDifference(a, b), 0.08) << "glyphs " << i << " and " << i + 1;
    }
}

TEST_F(SdlOffscreenTest, MarkupColoursItsRuns) {
    Shot shot(DrawScene());
    ASSERT_TRUE(shot.ok());
    Rect text = shot.DrawnBounds(kMarkupBox);
    ASSERT_GT(text.width, 40.f);
    auto strongest = [&](Rect r) {
        Pixel best{0, 0, 0};
        for (int y = r.y; y < r.yMax(); ++y)
            for (int x = r.x; x < r.xMax(); ++x) {
                Pixel p = shot.At(x, y);
                if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
            }
        return best;
    };
    Pixel left = strongest({text.x, text.y, text.width * 0.4f, text.height});
    Pixel right = strongest({text.x + text.width * 0.6f, text.y, text.width * 0.4f, text.height});
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.g, 60);
    EXPECT_GT(right.g, 200);
    EXPECT_LT(right.r, 60);
}

TEST_F(SdlOffscreenTest, LabelRendersAgainOnlyWhenItsTextChanges) {
    SdlRenderer& r = *renderer_;
    auto frame = [&](const std::string& text, float alpha) {
        r.BeginFrame(kBackground);
        DrawCommand label = DrawCommand::Label(text, {0, 0, 200, 40}, {}, Color(1, 1, 1, alpha));
        label.cacheKey = 42;
        r.Submit(label);
        r.EndFrame();
    };
    int64_t before = r.textCache().renderCount();
    frame("Score 100", 1.f);
    frame("Score 100", 1.f);
    frame("Score 100", 0.3f);  // a fade only changes how it is drawn
    EXPECT_EQ(r.textCache().renderCount(), before + 1);
    frame("Score 200", 0.3f);
    EXPECT_EQ(r.textCache().renderCount(), before + 2);
    EXPECT_EQ(r.textCache().size(), 1u);  // the label's old text is replaced, not kept
}

// Writes opaque art whose left half is red and right half blue; empty when it cannot be saved.
static std::string WriteHalves(const char* name, int width, int height) {
    return rendertest::WritePng(name, width, height,
                                {{SDL_Rect{0, 0, width / 2, height}, {255, 0, 0, 255}},
                                 {SDL_Rect{width / 2, 0, width - width / 2, height}, {0, 0, 255, 255}}});
}

// A one-colour texture is drawn as a plain fill, so a dimming cover far larger than the screen
// costs no more than the screen; art of two colours is still drawn as art.
TEST_F(SdlOffscreenTest, PlainTextureCoversTheScreenAndArtKeepsItsPixels) {
    const std::string halves = WriteHalves("halves.png", 2, 1);
    ASSERT_FALSE(halves.empty());
    SdlRenderer& r = *renderer_;
    r.BeginFrame(Color::White());
    DrawCommand art = DrawCommand::Sprite(halves, {100, 100}, {100, 50});
    r.Submit(art);
    DrawCommand cover = DrawCommand::Sprite(white_, {kWidth / 2.f, kHeight / 2.f}, {4000, 4000});
    cover.color = Color(0, 0, 0, 0.5f);
    r.Submit(cover);
    std::string path = (rendertest::OutputDir() / "cover.png").string();
    ASSERT_TRUE(r.CapturePng(path));
    r.EndFrame();
    Shot shot(path);
    ASSERT_TRUE(shot.ok());
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        ExpectColor(shot, x, y, {128, 128, 128}, 2, "dimmed corner");
    ExpectColor(shot, 70, 100, {128, 0, 0}, 2, "dimmed left half of the art");
    ExpectColor(shot, 130, 100, {0, 0, 128}, 2, "dimmed right half of the art");
}

// Large opaque art keeps its pixels and honours a clip frame after frame: blended straight into a
// surface drawn one to one, and, on a surface twice the logical size, copied once it holds from a
// picture made once in the surface's layout. The same real pixels are checked on both.
TEST_F(SdlOffscreenTest, LargeOpaqueArtKeepsItsPixelsOnceItHolds) {
    const std::string halves = WriteHalves("large_halves.png", 320, 320);
    ASSERT_FALSE(halves.empty());
    std::unique_ptr<SdlRenderer> scaled =
        SdlRenderer::CreateOffscreen(kWidth, kHeight, kWidth / 2, kHeight / 2);
    ASSERT_TRUE(scaled);
    for (const int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        SdlRenderer& r = scale == 1 ? *renderer_ : *scaled;
        std::string path =
            (rendertest::OutputDir() / ("large_opaque_" + std::to_string(scale) + ".png")).string();
        for (int frame = 0; frame < 8; ++frame) {
            r.BeginFrame(kBackground);
            const float side = 320.f / scale;
            DrawCommand art = DrawCommand::Sprite(halves, {0, 0}, {side, side});
            art.pivot = {0, 0};
            art.clip = Rect(0, 0, 300.f / scale, kHeight);
            r.Submit(art);
            if (frame == 7) {
                ASSERT_TRUE(r.CapturePng(path));
            }
            r.EndFrame();
        }
        if (scale == 2) EXPECT_EQ(r.composed().composeCount(), 1) << "the picture is made once";
        Shot shot(path);
        ASSERT_TRUE(shot.ok());
        ExpectColor(shot, 10, 10, {255, 0, 0}, 0, "left half");
        ExpectColor(shot, 200, 300, {0, 0, 255}, 0, "right half");
        ExpectColor(shot, 310, 100, {20, 20, 30}, 0, "clipped off");
        ExpectColor(shot, 100, 330, {20, 20, 30}, 0, "below the art");
    }
}

// Art blended straight into the memory surface lands where the renderer places a copy (its
// position cut towards zero), is cut at the screen's edge and its clip, and mixes as it should.
TEST_F(SdlOffscreenTest, ArtBlendedIntoTheSurfaceKeepsItsPlaceAndItsClip) {
    struct Case {
        const char* what;
        Uint8 artAlpha;
        float fade;
        Pixel want;
    };
    const Case cases[] = {
        {"see-through art", 128, 1.f, {138, 10, 15}},
        {"opaque art faded", 255, 0.5f, {138, 10, 15}},
        {"opaque art", 255, 1.f, {255, 0, 0}},
    };
    SdlRenderer& r = *renderer_;
    for (const Case& c : cases) {
        // Red but for a green corner pixel that the clip cuts off, so it is drawn as art, not a fill.
        const std::string art = rendertest::WritePng(
            std::string(c.what) + ".png", 40, 40,
            {{std::nullopt, {255, 0, 0, c.artAlpha}}, {SDL_Rect{39, 39, 1, 1}, {0, 255, 0, 255}}});
        ASSERT_FALSE(art.empty());
        const std::string path = (rendertest::OutputDir() / (std::string(c.what) + " placed.png")).string();
        r.BeginFrame(kBackground);
        DrawCommand sprite = DrawCommand::Sprite(art, {-10.5f, 5.75f}, {40, 40});
        sprite.pivot = {0, 0};
        sprite.color = Color::White().WithAlpha(c.fade);
        sprite.clip = Rect(0, 0, kWidth, 30);
        r.Submit(sprite);
        ASSERT_TRUE(r.CapturePng(path));
        r.EndFrame();
        Shot shot(path);
        ASSERT_TRUE(shot.ok());
        for (auto [x, y] : {std::pair{0, 5}, {29, 5}, {0, 29}, {29, 29}})
            ExpectColor(shot, x, y, c.want, 2, c.what);
        for (auto [x, y] : {std::pair{30, 10}, {10, 4}, {10, 30}})
            ExpectColor(shot, x, y, {20, 20, 30}, 0, c.what);
    }
}

// An idle screen: a frame with the very draws already shown is not drawn again; any change, a
// lost window or a capture has it drawn.
TEST_F(SdlOffscreenTest, UnchangedFramesAreSkippedAndChangedOnesDrawn) {
    SdlRenderer& r = *renderer_;
    r.SetSkipUnchangedFrames(true);
    auto frame = [&](Color fill, float x, float cameraX = 0.f, const std::string& capture = "") {
        r.BeginFrame(kBackground);
        r.Submit(DrawCommand::Filled({x, 10, 50, 50}, fill));
        r.camera().SetPosition({cameraX, 0});
        DrawCommand world = DrawCommand::Filled({}, Color(0, 1, 1));
        world.space = DrawSpace::World;
        world.size = {1.f, 1.f};
        r.Submit(world);
        bool ok = capture.empty() || r.CapturePng((rendertest::OutputDir() / capture).string());
        r.EndFrame();
        return ok;
    };
    const Color red(1, 0, 0), blue(0, 0, 1);
    frame(red, 10);
    frame(red, 10);
    EXPECT_EQ(r.skippedFrames(), 1);
    frame(blue, 10);       // a colour
    frame(blue, 11);       // a position
    frame(blue, 11, 1.f);  // the camera, and so the world rect
    EXPECT_EQ(r.skippedFrames(), 1);
    frame(blue, 11, 1.f);
    EXPECT_EQ(r.skippedFrames(), 2);
    r.Invalidate();
    frame(blue, 11, 1.f);
    EXPECT_EQ(r.skippedFrames(), 2);
    // A capture of an unchanged frame still holds its pixels.
    ASSERT_TRUE(frame(blue, 11, 1.f, "unchanged.png"));
    Shot shot((rendertest::OutputDir() / "unchanged.png").string());
    ASSERT_TRUE(shot.ok());
    ExpectColor(shot, 30, 30, {0, 0, 255}, 0, "the unchanged frame's rect");
}

TEST_F(SdlOffscreenTest, LogicalSizeScalesToTheSurface) {
    std::string error;
    auto scaled = SdlRenderer::CreateOffscreen(200, 100, 100, 50, &error);
    ASSERT_TRUE(scaled) << error;
    EXPECT_EQ(scaled->LogicalSize(), (Vec2{100, 50}));
    EXPECT_EQ(scaled->ScreenSize(), (Vec2{200, 100}));
    scaled->BeginFrame(kBackground);
    scaled->Submit(DrawCommand::Filled({50, 0, 50, 50}, Color(1, 0, 0)));
    std::string path = (rendertest::OutputDir() / "scaled.png").string();
    ASSERT_TRUE(scaled->CapturePng(path));
    scaled->EndFrame();
    Shot shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), 200);
    ExpectColor(shot, 150, 50, {255, 0, 0}, 0, "right half");
    ExpectColor(shot, 50, 50, {20, 20, 30}, 0, "left half");
}

// The window path, on SDL's offscreen video driver unless another is chosen: a window twice the
// logical size, letterboxing nothing, captured in real pixels before it is presented.
// Allocations made while it lives are not reported as leaks (a no-op without the sanitizer).
struct LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
    LeakCheckPause() {
        __lsan_disable();
    }
    ~LeakCheckPause() {
        __lsan_enable();
    }
#endif
};

TEST(SdlWindowTest, DrawsAtTheLogicalSizeAndCapturesRealPixels) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The system's video-driver libraries keep allocations past their unloading; they are not ours.
    [[maybe_unused]] LeakCheckPause pause;
    std::string error;
    auto window = SdlRenderer::CreateWindowed("test", 400, 200, 200, 100, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_NE(window->window(), nullptr);
    EXPECT_EQ(window->LogicalSize(), (Vec2{200, 100}));
    window->BeginFrame(kBackground);
    window->Submit(DrawCommand::Filled({0, 50, 100, 50}, Color(0, 0, 1)));
    std::string path = (rendertest::OutputDir() / "window.png").string();
    ASSERT_TRUE(window->CapturePng(path));
    // The logical size survives the capture.
    window->Submit(DrawCommand::Filled({100, 0, 100, 50}, Color(1, 0, 0)));
    ASSERT_TRUE(window->CapturePng(path));
    window->EndFrame();
    Shot shot(path);
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.width(), static_cast<int>(window->ScreenSize().x));
    float sx = window->ScreenSize().x / 200.f, sy = window->ScreenSize().y / 100.f;
    ExpectColor(shot, static_cast<int>(50 * sx), static_cast<int>(75 * sy), {0, 0, 255}, 0,
                "logical bottom-left");
    ExpectColor(shot, static_cast<int>(150 * sx), static_cast<int>(25 * sy), {255, 0, 0}, 0,
                "logical top-right");
    ExpectColor(shot, static_cast<int>(150 * sx), static_cast<int>(75 * sy), {20, 20, 30}, 0,
                "logical bottom-right");
}
