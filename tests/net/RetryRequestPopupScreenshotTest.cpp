// The retry popup as the player sees it, drawn offscreen in English: with its Yes button after a
// lost connection, and with the restart button alone for a code that only a reload mends.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/LanguageDictionary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIRoot.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/RetryRequestPopup.h"
#include "tests/EngineFixture.h"
#include "tests/PngPixels.h"

namespace hexfeast {
namespace {

class RetryPopupScreenshot : public testing::EngineTest {
  protected:
    void TearDown() override {
        engine::FrameDrawer::Attach(nullptr);
        engine::Localization::Clear();
        NotificationCenter::defaultCenter().Clear();
        EngineTest::TearDown();
    }
    // Draws one frame, once the popup has finished opening (drawing every frame is slow).
    void Capture(const std::string& file) {
        Step(24);
        engine::FrameDrawer::Attach(renderer.get());
        engine::FrameDrawer::CaptureNextFrame(file);
        Step();
        engine::FrameDrawer::Attach(nullptr);
    }
    std::unique_ptr<engine::SdlRenderer> renderer;
    // Pixels of the button colour (orange) in the left button's place.
    static int OrangeAtYes(const std::string& file) {
        return testing::CountPixels(file, SDL_Rect{170, 740, 120, 40}, [](const Uint8* p) {
            return p[0] > 200 && p[1] > 80 && p[1] < 170 && p[2] < 110;
        });
    }
};

TEST_F(RetryPopupScreenshot, RetryHasTwoButtonsAndTheReloadPopupOnlyRestart) {
    std::string error;
    renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
    ASSERT_TRUE(renderer) << error;
    engine::FrameDrawer::SetClearColor(engine::Color::White());
    NotificationCenter::defaultCenter().Clear();
    LanguageDictionary::Ensure("en");
    engine::Localization::setLanguage("en");
    PopupTemplates::RegisterAll();
    engine::SceneObject::New("UI Root")->AddComponent<engine::UIRoot>();
    NetworkController* controller = engine::SceneObject::New("Managers")->AddComponent<NetworkController>();

    const auto dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "net";
    std::filesystem::create_directories(dir);
    const std::string retry = (dir / "retry-popup.png").string(),
                      reload = (dir / "reload-popup.png").string();

    NotificationCenter::defaultCenter().PostNotification(
        nullptr, NetworkManager::NOTIFICATION_NETWORK_ERROR,
        engine::Table::Make({{"data", engine::Value::Of(std::make_shared<NetworkException>(
                                          NetworkException{NetworkErrorType::NoConnection, 0, {}}))}}));
    Capture(retry);
    ASSERT_TRUE(engine::FrameDrawer::lastCaptureSucceeded());
    PopupManager::Instance()->GetToppestPopup()->DestroyDialogWithoutTween();
    Step();

    controller->ShowReloadPopup(NetworkException{NetworkErrorType::HttpError, 11000, "reload"});
    Capture(reload);
    ASSERT_TRUE(engine::FrameDrawer::lastCaptureSucceeded());

    EXPECT_GT(OrangeAtYes(retry), 500);
    EXPECT_EQ(OrangeAtYes(reload), 0);
}

}  // namespace
}  // namespace hexfeast
