#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "frame/NotificationCenter.h"
#include "game/JewelController.h"
#include "game/JewelGamePrefabs.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

// Every kind on the board at once, three times the first row: 0-9 are colours, B W T the specials.
const std::vector<std::string> kAllKinds = {"1111111", "1111111", "1111111", "T012345", "6789BWT", "0123456"};

// The opaque pixels of a jewel kind's art rasterised at the given size.
std::vector<bool> AlphaMask(int jewelType, int size) {
    const std::filesystem::path file =
        engine::Resources::root() / "Art" / (JewelGamePrefabs::ArtName(jewelType) + ".svg");
    std::vector<bool> mask;
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return mask;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!loaded) return mask;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    mask.assign(static_cast<size_t>(size * size), false);
    for (int y = 0; y < std::min(size, image->h); ++y)
        for (int x = 0; x < std::min(size, image->w); ++x) {
            const auto* px = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
            mask[static_cast<size_t>(y * size + x)] = px[3] > 127;
        }
    SDL_FreeSurface(image);
    return mask;
}

// The file name of the texture a sprite draws; empty for a command that draws no sprite.
std::string SpriteFile(const engine::DrawCommand& c) {
    return c.kind == engine::DrawKind::Sprite ? std::filesystem::path(c.texture).filename().string()
                                              : std::string();
}

// The file name of a jewel kind's picture, as its sprites draw it.
std::string ArtFile(int jewelType) {
    return std::filesystem::path(JewelGamePrefabs::ArtName(jewelType)).filename().string() + ".svg";
}

// Intersection over union of two masks of one size.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? static_cast<double>(both) / either : 1.0;
}

TEST(JewelArtTest, EveryKindHasASilhouetteOfItsOwn) {
    // Drawn at the size a jewel has on the board, two kinds share at most this much of their
    // outlines' area; a kind told apart by colour alone would share all of it.
    constexpr int kSize = 64;
    constexpr double kMostShared = 0.9;
    std::vector<std::vector<bool>> masks;
    for (int t = 0; t < kJewelTypeCount; ++t) {
        masks.push_back(AlphaMask(t, kSize));
        ASSERT_EQ(masks.back().size(), static_cast<size_t>(kSize * kSize)) << JewelGamePrefabs::ArtName(t);
        const auto covered = std::count(masks.back().begin(), masks.back().end(), true);
        // A real picture: neither an empty file nor a full square.
        EXPECT_GT(covered, kSize * kSize / 4) << JewelGamePrefabs::ArtName(t);
        EXPECT_LT(covered, kSize * kSize * 9 / 10) << JewelGamePrefabs::ArtName(t);
    }
    for (int a = 0; a < kJewelTypeCount; ++a)
        for (int b = a + 1; b < kJewelTypeCount; ++b)
            EXPECT_LT(Overlap(masks[a], masks[b]), kMostShared)
                << JewelGamePrefabs::ArtName(a) << " and " << JewelGamePrefabs::ArtName(b);
}

class BoardArtTest : public BoardTest {
  protected:
    // Every kind on the board; a finished chain has left its combo jewel with the countdown ring,
    // and a new chain is being drawn.
    void ShowEveryKindAndTheChainLooks() {
        LoadGame();
        Paint(kAllKinds);
        Step(30);  // the pop-in of the pictures is over
        Draw({{0, 5}, {1, 5}, {2, 5}}, 20);
        Press({4, 5});
        MoveTo({5, 5});
        MoveTo({5, 4});
        Step(5);
    }
};

TEST_F(BoardArtTest, EveryCellDrawsItsArtAndNoPlaceholder) {
    engine::HeadlessRenderer renderer;
    engine::FrameDrawer::Attach(&renderer);
    ShowEveryKindAndTheChainLooks();
    engine::FrameDrawer::Attach(nullptr);
    ASSERT_EQ(J(2, 5)->getState(), JewelState::Combo);

    std::set<std::string> drawn;
    for (const engine::DrawCommand& c : renderer.lastFrame()) {
        EXPECT_NE(c.kind, engine::DrawKind::Placeholder) << c.text;
        if (c.kind != engine::DrawKind::Sprite) continue;
        EXPECT_TRUE(renderer.TextureSize(c.texture)) << c.texture;
        drawn.insert(SpriteFile(c));
    }
    // The backdrop under the board, every kind's own picture on it and the looks of the chain.
    for (const char* art :
         {"background.svg", "tray_top.svg", "tray_middle.svg", "tray_bottom.svg", "select_effect.svg",
          "select_line.svg", "grid_light_combo.svg", "combo_prompt_glow.svg"})
        EXPECT_TRUE(drawn.count(art)) << art;
    for (int t = 0; t < kJewelTypeCount; ++t) {
        const std::string art = ArtFile(t);
        EXPECT_TRUE(drawn.count(art)) << art;
    }
}

// In a fever the moving pattern shows over the hot backdrop, not hidden under it.
TEST_F(BoardArtTest, TheFeverPatternIsDrawnOverTheHotBackdrop) {
    engine::HeadlessRenderer renderer;
    engine::FrameDrawer::Attach(&renderer);
    LoadGame();
    NotificationCenter::defaultCenter().PostNotification(nullptr, JewelController::FEVER_START_NOTIFICATION);
    Step(60);  // the hot backdrop has faded in
    engine::FrameDrawer::Attach(nullptr);
    const auto& frame = renderer.lastFrame();
    auto first = [&](const char* art) {
        for (size_t i = 0; i < frame.size(); ++i)
            if (SpriteFile(frame[i]) == art) return static_cast<long>(i);
        return -1L;
    };
    const long backdrop = first("background_fever.svg"), pattern = first("fever_pattern.svg");
    ASSERT_GE(backdrop, 0);
    ASSERT_GE(pattern, 0) << "the pattern is drawn in a fever";
    EXPECT_GT(pattern, backdrop);
}

// The jewels of the chain under the finger read as picked up: drawn larger and higher than the rest
// of their kind, and back in line when the finger steps back off them.
TEST_F(BoardArtTest, SelectedJewelsDrawLiftedUntilSteppedBackFrom) {
    engine::HeadlessRenderer renderer;
    engine::FrameDrawer::Attach(&renderer);
    ShowEveryKindAndTheChainLooks();
    Step(20);  // the pop of the picked jewels is over
    JewelObject* last = J(5, 4);
    ASSERT_EQ(last->getState(), JewelState::Selected);
    const int type = static_cast<int>(last->getJewelType());
    const std::string art = ArtFile(type);
    // Heights of that kind's pictures, largest first.
    auto heights = [&] {
        std::vector<float> found;
        for (const engine::DrawCommand& c : renderer.lastFrame())
            if (SpriteFile(c) == art) found.push_back(c.size.y);
        std::sort(found.rbegin(), found.rend());
        return found;
    };
    const std::vector<float> lifted = heights();
    ASSERT_GE(lifted.size(), 3u);
    EXPECT_NEAR(lifted.front() / lifted.back(), 1.12f, 0.01f);

    MoveTo({5, 5});  // back along the chain: the last jewel is let go
    Step(2);
    engine::FrameDrawer::Attach(nullptr);
    ASSERT_EQ(last->getState(), JewelState::Normal);
    const engine::SceneObject* skin =
        last->gameObject()->Find(std::string("Skin_") + JewelGamePrefabs::SkinName(type));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->transform().localScale().x, 1.f);
    EXPECT_EQ(skin->transform().localPosition().y, 0.f);
    EXPECT_EQ(heights().size(), lifted.size());
}

TEST_F(BoardArtTest, BoardWithEveryKindAndTheChainLooksIsCaptured) {
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
    ASSERT_TRUE(renderer) << error;
    engine::FrameDrawer::Attach(renderer.get());
    ShowEveryKindAndTheChainLooks();
    const std::filesystem::path dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "game";
    std::filesystem::create_directories(dir);
    engine::FrameDrawer::CaptureNextFrame((dir / "prototype2-kinds.png").string());
    Step();
    engine::FrameDrawer::Attach(nullptr);
    EXPECT_TRUE(engine::FrameDrawer::lastCaptureSucceeded());
    EXPECT_EQ(J(5, 4)->getState(), JewelState::Selected);
}

}  // namespace
}  // namespace hexfeast::testing
