// The frame-time readout drawn offscreen once switched on: dark blue text at the upper left,
// 250 pixels down. The picture is kept under the build tree for a look.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "frame/ui/FPSDisplay.h"
#include "tests/EngineFixture.h"
#include "tests/PngPixels.h"

namespace hexfeast {
namespace {

class FPSDisplayScreenshotTest : public testing::EngineTest {
  protected:
    void TearDown() override {
        engine::FrameDrawer::Attach(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(FPSDisplayScreenshotTest, TheReadoutShowsOnceItsObjectIsActivated) {
    std::string error;
    auto renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
    ASSERT_TRUE(renderer) << error;
    engine::FrameDrawer::Attach(renderer.get());
    engine::FrameDrawer::SetClearColor(engine::Color::White());
    auto* root = engine::SceneObject::New("UI Root");
    root->AddComponent<engine::UIRoot>();
    auto* panel = engine::SceneObject::New("Panel", root);
    panel->AddComponent<engine::UIPanel>();
    auto* readout = engine::SceneObject::New("FPS", panel);
    readout->AddComponent<FPSDisplay>();

    const auto dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "frame-ui";
    std::filesystem::create_directories(dir);
    const std::string off = (dir / "fps-off.png").string(), on = (dir / "fps-on.png").string();
    engine::FrameDrawer::CaptureNextFrame(off);
    Step();
    ASSERT_TRUE(engine::FrameDrawer::lastCaptureSucceeded());
    readout->SetActive(true);
    Step(60);
    engine::FrameDrawer::CaptureNextFrame(on);
    Step();
    ASSERT_TRUE(engine::FrameDrawer::lastCaptureSucceeded());

    // Dark blue ink in the readout's row (y 250 .. 275, left half), none there while it was off.
    auto inkInRow = [](const std::string& file) {
        return testing::CountPixels(file, SDL_Rect{0, 250, 360, 26}, [](const Uint8* p) {
            return p[0] < 100 && p[1] < 100 && p[2] > p[0] + 40;
        });
    };
    EXPECT_EQ(inkInRow(off), 0);
    EXPECT_GT(inkInRow(on), 100);
}

}  // namespace
}  // namespace hexfeast
