// The screens around a round as the player sees them, drawn offscreen in English: the game
// set-up with two mascots raised, the result counting up, the coin bonus popup, the video offer
// and the video playing. Each picture must show its main colour where its main control sits.
#include <SDL.h>

#include <filesystem>

#include "content/LanguageDictionary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/Localization.h"
#include "game/GameSetupController.h"
#include "game/UIGameSetupItem.h"
#include "tests/PngPixels.h"
#include "tests/game/ResultFixture.h"

namespace hexfeast::testing {
namespace {

// Renders real frames offscreen and checks by pixel count that the main controls are where the
// player should see them. The scene is stepped with the inherited helpers, and Capture swaps in
// the SDL renderer for a single step, writes that frame to a PNG and hands drawing back to the
// headless renderer. Near then counts the matching pixels in one rectangle of the saved picture.
// The test is one long walk, because each popup after the result follows from the one before it.
class RoundFrameScreenshot : public ResultScreenTest {
  protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        std::string error;
        renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
        // A fatal failure here makes googletest skip the test body, so Capture is not reached with
        // a null renderer.
        ASSERT_TRUE(renderer) << error;
        LanguageDictionary::Ensure("en");
        engine::Localization::setLanguage("en");
        dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "game";
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // Capture leaves the drawer pointing at headless, a member of this fixture, so it is
        // detached before the fixture is destroyed.
        engine::FrameDrawer::Attach(nullptr);
        engine::Localization::Clear();
        ResultScreenTest::TearDown();
    }
    std::string Capture(const std::string& name) {
        const std::string file = (dir / (name + ".png")).string();
        engine::FrameDrawer::Attach(renderer.get());
        // The request is for the next frame, so it is made after the SDL renderer is attached and
        // directly before the one Step that draws it.
        engine::FrameDrawer::CaptureNextFrame(file);
        Step();
        engine::FrameDrawer::Attach(&headless);
        // A failed capture is recorded without stopping the walk, so the later pictures are still
        // written for inspection.
        EXPECT_TRUE(engine::FrameDrawer::lastCaptureSucceeded()) << name;
        return file;
    }
    // Pixels near a colour within a screen rectangle.
    static int Near(const std::string& file, SDL_Rect r, SDL_Color c) {
        // Each channel must differ by less than 40, and alpha is ignored. For kOrange that accepts
        // red 198 to 255, green 86 to 164 and blue 12 to 90.
        return CountPixels(file, r, [c](const Uint8* p) {
            return std::abs(p[0] - c.r) < 40 && std::abs(p[1] - c.g) < 40 && std::abs(p[2] - c.b) < 40;
        });
    }
    std::unique_ptr<engine::SdlRenderer> renderer;
    // Has the same 720 by 1280 size as the offscreen renderer, so swapping the two does not change
    // the screen size.
    engine::HeadlessRenderer headless{{720.f, 1280.f}};
    std::filesystem::path dir;
};

const SDL_Color kOrange{237, 125, 51, 255};

TEST_F(RoundFrameScreenshot, SetupResultOfferAndVideo) {
    session->playerInventoryResponse = DecodeReply<retPlayerInventoryResponse>(
        "retPlayerInventory", R"({"status": 0, "data": {"dessert": [], "mascot": [{"mascot_id": "mascot_1",
           "quantity": 5}, {"mascot_id": "mascot_2", "quantity": 3}, {"mascot_id": "mascot_3", "quantity": 12}]}})");
    session->mainGameMascotResponse =
        DecodeReply<retMainGameMascotResponse>("retMainGameMascot", R"({"status": 0, "data": {"mascot": [
           {"mascot_id": "mascot_1", "skill": [{"amplitude": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}]},
           {"mascot_id": "mascot_2", "skill": [{"amplitude": [2, 4, 6, 8, 10, 12, 14, 16, 18, 20]}]},
           {"mascot_id": "mascot_3", "skill": [{"amplitude": [3, 6, 9, 12, 15, 18, 21, 24, 27, 30]}]}]}})");
    engine::SceneObject* setup = GameSetupController::Create(uiRoot);
    setup->SetActive(true);
    auto slots = setup->GetComponent<GameSetupController>()->Slots();
    slots[0]->AddMascotLV();
    slots[0]->AddMascotLV();
    for (int i = 0; i < 3; ++i) slots[1]->AddMascotLV();
    Wait(0.2f);
    const std::string setupFile = Capture("game-setup");
    // The rectangle holds 320 x 80 = 25600 pixels, so about an eighth of it must be orange, which
    // leaves room for a label and edges.
    EXPECT_GT(Near(setupFile, {200, 1130, 320, 80}, kOrange), 3000) << "the start button";
    // Hidden so that the set-up does not appear in the pictures of the result.
    setup->SetActive(false);

    profile->setGameProfileEntity(GameProfileEntity{9000, 1000}, false);
    ShowResult(GameResult(
        {{"score", 4321},
         {"gold", 320},
         {"gold_bonus_amplitude", 4},
         {"level_up", false},
         {"score_bonus", {{{"bonus_type", 1}, {"effect_type", 0}, {"amplitude", 10}, {"bonus", 393}}}},
         {"gold_bonus", {{{"bonus_type", 3}, {"effect_type", 1}, {"amplitude", 4}, {"bonus", 12}}}}}));
    Wait(1.5f);
    const std::string counting = Capture("result-counting");
    EXPECT_GT(Near(counting, {230, 1080, 260, 60}, kOrange), 3000) << "the close button";
    // About 4.7 seconds after the result was shown, the coin bonus popup must be on top.
    Wait(3.2f);
    // Captured before the assertion, so a picture exists even when the popup is missing.
    Capture("coin-bonus");
    ASSERT_NE(M().GetToppestPopup<CoinBonusPopup>(), nullptr);
    M().GetToppestPopup<CoinBonusPopup>()->OnClickButton();
    Wait(0.5f);
    MovieBonusPopup* offer = M().GetToppestPopup<MovieBonusPopup>();
    ASSERT_NE(offer, nullptr);
    const std::string offerFile = Capture("video-offer");
    EXPECT_GT(Near(offerFile, {140, 800, 200, 70}, kOrange), 2000) << "the watch button";
    offer->OnClickButtonYes();
    Wait(0.8f);
    const std::string video = Capture("video-playing");
    // With the tolerance of 40 this accepts red up to 52, green up to 49 and blue up to 59. The
    // area has 208000 pixels, so under five percent must be that dark.
    EXPECT_GT(Near(video, {100, 200, 520, 400}, SDL_Color{13, 10, 20, 255}), 10000)
        << "the dark video screen";
}

}  // namespace
}  // namespace hexfeast::testing
