/*
 * Draws the loaded board off screen, saves the frame as a PNG and reads that file back to compare
 * one pixel of each cell with the fill colour of its jewel's placeholder. A capture has to be
 * requested before the Step that draws it, and the renderer stays attached to the frame drawer
 * until that Step is done. The second picture shows a painted board for a person to look at; its
 * pixels are not compared.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/render/PlaceholderStyle.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "game/JewelGamePrefabs.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

TEST_F(BoardTest, Prototype2DrawsTheFullBoardInItsFourColours) {
    std::string error;
    // Both size pairs are 720 by 1280, so a position from ScreenOf can be used directly as a pixel
    // position in the picture.
    auto renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
    ASSERT_TRUE(renderer) << error;
    engine::FrameDrawer::Attach(renderer.get());
    LoadGame();
    Step(30);  // the pop-in of the pictures is over
    const std::filesystem::path dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "game";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "prototype2.png").string();
    engine::FrameDrawer::CaptureNextFrame(file);
    Step();
    engine::FrameDrawer::Attach(nullptr);
    ASSERT_TRUE(engine::FrameDrawer::lastCaptureSucceeded());

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded picture may have another pixel layout. RGBA32 puts red, green, blue and alpha in
    // this byte order on every platform, which the lookup below relies on.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are found by pitch, since a surface row may be longer than its pixels. Coordinates are
    // cut to whole pixels: (10.7, 3.2) reads row 3 at byte 40.
    auto pixel = [&](engine::Vec2 p) {
        const auto* row = static_cast<const uint8_t*>(image->pixels) + static_cast<int>(p.y) * image->pitch;
        const uint8_t* px = row + static_cast<int>(p.x) * 4;
        return std::array<uint8_t, 3>{px[0], px[1], px[2]};
    };
    // Each cell shows its colour's placeholder a little off its centre (the centre holds the name).
    std::set<std::array<uint8_t, 3>> seen;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 6; ++y) {
            const engine::Vec2 at = ScreenOf({x, y}) + engine::Vec2{-20.f, -20.f};
            const auto expected = engine::PlaceholderStyle::ForName(
                                      JewelGamePrefabs::SkinName(static_cast<int>(J(x, y)->getJewelType())))
                                      .fill;
            const auto got = pixel(at);
            SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
            EXPECT_EQ(got[0], engine::Color::ToByte(expected.r));
            EXPECT_EQ(got[1], engine::Color::ToByte(expected.g));
            EXPECT_EQ(got[2], engine::Color::ToByte(expected.b));
            seen.insert(got);
        }
    // The set drops repeats, so the 42 cells must come down to exactly four different colours.
    EXPECT_EQ(seen.size(), 4u);
    SDL_FreeSurface(image);

    // Every kind once, for a look: ten colours and the three specials.
    engine::FrameDrawer::Attach(renderer.get());
    Paint({"1111111", "1111111", "1111111", "1111111", "789BWT1", "0123456"});
    Step(30);
    engine::FrameDrawer::CaptureNextFrame((dir / "prototype2-kinds.png").string());
    Step();
    engine::FrameDrawer::Attach(nullptr);
    EXPECT_TRUE(engine::FrameDrawer::lastCaptureSucceeded());
}

}  // namespace
}  // namespace hexfeast::testing
