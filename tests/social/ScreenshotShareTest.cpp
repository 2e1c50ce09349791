// Screenshot sharing: one capture at a time with the button hidden in the picture, the flash, the
// picture and text handed to the share sheet (which keeps a copy under the data folder's shared
// pictures and says so), and the failures: a capture that fails brings the button back and says
// so, a flash another component opened is not followed, and without a flash the share goes on.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/NotificationPopup.h"
#include "frame/ui/PopupManager.h"
#include "social/CaptureAnimePopup.h"
#include "social/NativeShare.h"
#include "tests/social/SocialFixture.h"

namespace hexfeast::testing {
namespace {

namespace fs = std::filesystem;

// The colour of a picture's pixel (x, y), read back from the PNG file.
struct Picture {
    // IMG_Load returns null when the file is absent or unreadable, so a test has to assert on
    // surface before it calls At.
    explicit Picture(const fs::path& file) : surface(IMG_Load(file.c_str())) {}
    ~Picture() {
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Color At(int x, int y) const {
        SDL_Color c{};
        // Rows are stepped by pitch, the row length in bytes, because a surface may pad its rows
        // beyond width times pixel size.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint32_t pixel = [&] {
            uint32_t p = 0;
            // A pixel of the screenshot is three bytes wide, so just that many are copied into a
            // zeroed 32-bit value. Reading four bytes directly would run past the end at the last
            // pixel and could be misaligned.
            std::memcpy(&p, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
            return p;
        }();
        SDL_GetRGBA(pixel, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    SDL_Surface* surface;
};

// Registers the flash popup's template and starts listening for the share notification before any
// tap, so that the counts cover the whole test.
class ScreenshotShareTest : public SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        CaptureAnimePopup::RegisterTemplate();
        listener->Listen(NativeShare::NOTIFICATION_NATIVE_SHARE);
        share = MakeButton("ShareButton");
    }
    // The button's own sprite doubles as the item to hide, so its alpha tells whether the button
    // is in the picture.
    NativeShare* MakeButton(const std::string& name) {
        engine::SceneObject* button = engine::SceneObject::New(name);
        auto* sprite = button->AddComponent<engine::UISprite>();
        auto* native = button->AddComponent<NativeShare>();
        native->m_disableItem = sprite;
        return native;
    }
    static engine::LocalShareSheet& Sheet() { return engine::Services::LocalSharing(); }
    static engine::LocalScreenCapture& Capture() { return engine::Services::LocalCapture(); }
    float ItemAlpha() const { return share->m_disableItem->alpha(); }

    NativeShare* share = nullptr;
};

// Taps three times, at the start, during the capture and during the flash, and expects a single
// capture and a single share. The order checked is hide, capture, flash, then the share sheet once
// the flash has gone.
TEST_F(ScreenshotShareTest, ATapHidesTheButtonFlashesAndHandsThePictureAndTextToTheShareSheet) {
    share->OnClick();
    EXPECT_FLOAT_EQ(ItemAlpha(), 0.f) << "the button is out of the picture";
    share->OnClick();
    Step(1);
    EXPECT_EQ(Capture().calls.Count("RenderPng"), 1u) << "a second tap during the capture does nothing";
    auto* flash = PopupManager::Instance()->GetToppestPopup<CaptureAnimePopup>();
    ASSERT_NE(flash, nullptr) << "the flash shows that a picture was taken";
    EXPECT_EQ(Sheet().calls.Count("Share"), 0u) << "the sheet waits for the flash";
    share->OnClick();
    Step(60);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
    EXPECT_FLOAT_EQ(ItemAlpha(), 1.f) << "the button came back as the flash went";
    EXPECT_EQ(listener->Count(NativeShare::NOTIFICATION_NATIVE_SHARE), 1u);
    EXPECT_TRUE(share->canClick);

    // The picture: the screen's size, the known card of a headless run.
    const fs::path picture = folder / "screenshot.png";
    Picture shot(picture);
    // A missing picture must end the test here, because the checks below read through the surface
    // pointer.
    ASSERT_NE(shot.surface, nullptr) << IMG_GetError();
    EXPECT_EQ(shot.surface->w, 720);
    EXPECT_EQ(shot.surface->h, 1280);
    EXPECT_EQ(shot.surface->format->BytesPerPixel, 3) << "24-bit colour without alpha";
    EXPECT_EQ(shot.At(360, 640).r, engine::LocalScreenCapture::KnownColour[0]);

    const engine::ServiceCall* call = Sheet().calls.Last("Share");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args[0], engine::Localization::Get("native_share_text"));
    EXPECT_EQ(call->args[1], picture.string());
    // The desktop's sheet keeps a copy with the text beside it, and says where.
    const fs::path saved = Sheet().lastSaved;
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.parent_path(), folder / "shared");
    // The copy is compared byte for byte with the screenshot, so the sheet may not encode the
    // picture again.
    EXPECT_EQ(engine::AtomicFile::Read(saved), engine::AtomicFile::Read(picture));
    fs::path text = saved;
    // replace_extension changes the path it is called on, which is why it works on a copy: saved
    // must still name the .png for the toast check. The text file holds the shared text plus a
    // newline.
    EXPECT_EQ(engine::AtomicFile::Read(text.replace_extension(".txt")), call->args[0] + "\n");
    EXPECT_NE(Sheet().ToastText().find(saved.filename().string()), std::string::npos) << Sheet().ToastText();
}

TEST_F(ScreenshotShareTest, EveryShareOverwritesTheScreenshotAndTheSheetKeepsEachCopy) {
    for (int i = 0; i < 2; ++i) {
        share->OnClick();
        // Long enough for the capture, the flash and the share to finish. A tap that came earlier
        // would be ignored and the count would stay at one.
        Step(70);
    }
    EXPECT_EQ(listener->Count(NativeShare::NOTIFICATION_NATIVE_SHARE), 2u);
    EXPECT_EQ(Sheet().calls.Last("Share")->args[1], (folder / "screenshot.png").string());
    int copies = 0;
    // The folder also holds the text beside each picture, so only the .png files are counted.
    for (const auto& entry : fs::directory_iterator(folder / "shared"))
        copies += entry.path().extension() == ".png";
    EXPECT_EQ(copies, 2) << "no shared picture overwrites an earlier one";
}

TEST_F(ScreenshotShareTest, AFailedCaptureBringsTheButtonBackAndSaysSo) {
    // Fails one capture only, so the tap at the end of the test can succeed without any reset.
    Capture().FailNext();
    share->OnClick();
    Step(2);
    EXPECT_TRUE(share->canClick) << "the button is not left blocked";
    EXPECT_FLOAT_EQ(ItemAlpha(), 1.f);
    auto* toast = PopupManager::Instance()->GetToppestPopup<NotificationPopup>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->m_content->text(), engine::Localization::Get("txt_share_failed"));
    // The sheet must not be called after a failure, and no share is announced either.
    EXPECT_EQ(Sheet().calls.Count("Share"), 0u);
    EXPECT_EQ(listener->Count(NativeShare::NOTIFICATION_NATIVE_SHARE), 0u);
    // And the next tap shares.
    Step(240);
    share->OnClick();
    Step(70);
    EXPECT_EQ(listener->Count(NativeShare::NOTIFICATION_NATIVE_SHARE), 1u);
}

// Both components are alive while the flash runs. If the second one reacted to the end of a flash
// it had not opened, there would be two shares and two notifications; the sender shows which
// component took part.
TEST_F(ScreenshotShareTest, OnlyTheComponentThatOpenedTheFlashFollowsItsEnd) {
    NativeShare* other = MakeButton("OtherShareButton");
    share->OnClick();
    Step(70);
    EXPECT_EQ(Sheet().calls.Count("Share"), 1u);
    EXPECT_EQ(listener->Count(NativeShare::NOTIFICATION_NATIVE_SHARE), 1u);
    EXPECT_TRUE(other->canClick);
    ASSERT_NE(listener->Last(NativeShare::NOTIFICATION_NATIVE_SHARE), nullptr);
    EXPECT_EQ(listener->Last(NativeShare::NOTIFICATION_NATIVE_SHARE)->sender.get(), share);
}

TEST_F(ScreenshotShareTest, WithoutTheFlashTheShareGoesOnAndTheButtonComesBack) {
    // Replaces the template registered in SetUp with null, so the flash cannot be opened. The
    // share then has no flash to wait for and must be done within two frames.
    engine::Resources::RegisterAsset(
        std::string(PopupManager::PopupTemplatePath) + CaptureAnimePopup::ClassName, nullptr);
    share->OnClick();
    Step(2);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup<CaptureAnimePopup>(), nullptr);
    EXPECT_EQ(Sheet().calls.Count("Share"), 1u);
    EXPECT_EQ(listener->Count(NativeShare::NOTIFICATION_NATIVE_SHARE), 1u);
    EXPECT_TRUE(share->canClick);
    EXPECT_FLOAT_EQ(ItemAlpha(), 1.f);
}

TEST_F(ScreenshotShareTest, WithAWindowTheCaptureIsTheFrameDrawnAgainOffscreen) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280);
    ASSERT_NE(renderer, nullptr);
    // The renderer has to stay attached until the capture is done, so it is detached after the
    // steps. It must also be detached before the unique_ptr destroys it at the end of the test.
    engine::FrameDrawer::Attach(renderer.get());
    engine::FrameDrawer::SetClearColor(engine::Color::FromBytes(20, 120, 220));
    share->OnClick();
    Step(70);
    engine::FrameDrawer::Attach(nullptr);
    // The clear colour is static and would carry over into later tests.
    engine::FrameDrawer::SetClearColor(engine::FrameDrawer::kDefaultClearColor);
    EXPECT_EQ(Capture().calls.Last("Rendered")->args[0], "window");
    Picture shot(folder / "screenshot.png");
    ASSERT_NE(shot.surface, nullptr);
    EXPECT_EQ(shot.surface->w, 720);
    // Nothing is drawn near this corner, so the pixel shows the clear colour set above. That
    // proves the picture came from the frame and not from the known card of a headless run.
    const SDL_Color c = shot.At(10, 10);
    EXPECT_EQ(c.r, 20);
    EXPECT_EQ(c.g, 120);
    EXPECT_EQ(c.b, 220);
}

}  // namespace
}  // namespace hexfeast::testing
