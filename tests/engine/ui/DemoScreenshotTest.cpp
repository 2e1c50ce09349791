// Runs the built game executable offscreen on the demo scene and reads the PNG it writes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>
#include <string>

#include "app/DemoScene.h"
#include "tests/TestFolder.h"

namespace hexfeast::testing {
namespace {

using engine::Rect;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

class DemoScreenshotTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::filesystem::path exe = std::filesystem::path(HEXFEAST_BINARY_DIR) / "app" / "hexfeast";
        ASSERT_TRUE(std::filesystem::exists(exe)) << "build the hexfeast target first: " << exe;
        // CTest runs each test in its own process, several at once: each gets its own files.
        const auto dir = hexfeast::testing::ProcessFolder("demo");
        std::filesystem::create_directories(dir);
        const auto out = dir / "screenshot.png";
        std::filesystem::remove(out);
        const std::string cmd = "SDL_VIDEODRIVER=offscreen HEXFEAST_DATA_DIR='" + (dir / "data").string() +
                                "' '" + exe.string() + "' --scene Demo --screenshot '" + out.string() +
                                "' --frames 3";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        surface = IMG_Load(out.string().c_str());
        std::filesystem::remove_all(dir);
        ASSERT_NE(surface, nullptr) << IMG_GetError();
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(surface);
        surface = rgb;
    }
    static void TearDownTestSuite() {
        if (surface) SDL_FreeSurface(surface);
        surface = nullptr;
    }
    void SetUp() override { ASSERT_NE(surface, nullptr); }

    static Rgb At(int x, int y) {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
    static Rgb Background() { return At(5, 1270); }
    static bool Ink(int x, int y) {
        Rgb c = At(x, y), b = Background();
        return std::abs(c.r - b.r) + std::abs(c.g - b.g) + std::abs(c.b - b.b) > 60;
    }
    // Share of the rect's pixels that are not background.
    static double Coverage(const Rect& r) {
        int ink = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x, ++all) ink += Ink(x, y);
        return all ? static_cast<double>(ink) / all : 0.0;
    }

    static SDL_Surface* surface;
};

SDL_Surface* DemoScreenshotTest::surface = nullptr;

TEST_F(DemoScreenshotTest, FrameHasTheScreenSize) {
    EXPECT_EQ(surface->w, 720);
    EXPECT_EQ(surface->h, 1280);
}

TEST_F(DemoScreenshotTest, SpritesButtonToggleSliderAndListFillTheirRects) {
    // The art's rounded corners and margins leave part of each rect to the backdrop (and the
    // slider's pale groove is close to it): frames fill most of theirs, the heart-shaped first
    // jewel about half.
    struct Case {
        const char* name;
        Rect rect;
        double least;
    };
    for (const Case& c :
         {Case{"button", DemoScene::kButton, 0.75}, Case{"toggle", DemoScene::kToggle, 0.7},
          Case{"slider", DemoScene::kSlider, 0.6}, Case{"scroll view", Rect{70, 910, 170, 170}, 0.8},
          Case{"first sprite", Rect{72, 232, 96, 96}, 0.4}}) {
        EXPECT_GT(Coverage(c.rect), c.least) << c.name;
    }
    // Outside the scroll view's clip nothing of its later tiles shows.
    EXPECT_LT(Coverage(Rect{0, 900, 55, 200}), 0.01);
    EXPECT_LT(Coverage(Rect{665, 900, 55, 200}), 0.01);
}

TEST_F(DemoScreenshotTest, LabelsDrawText) {
    const double title = Coverage(DemoScene::kTitle);
    EXPECT_GT(title, 0.05);
    EXPECT_LT(title, 0.6);  // text, not a filled box
}

TEST_F(DemoScreenshotTest, TraditionalChineseLabelShowsGlyphsNotBoxes) {
    const Rect r = DemoScene::kChineseLabel;
    EXPECT_GT(Coverage(r), 0.05);
    // A missing-glyph box crosses a row of pixels at most twice (its two sides); real strokes of
    // these characters cross it many more times.
    int mostRuns = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
        int runs = 0;
        bool inside = false;
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            const bool ink = Ink(x, y);
            if (ink && !inside) ++runs;
            inside = ink;
        }
        mostRuns = std::max(mostRuns, runs);
    }
    const int glyphs = 8;  // the characters of DemoScene::kChineseText
    EXPECT_GT(mostRuns, 2 * glyphs);
}

}  // namespace
}  // namespace hexfeast::testing
