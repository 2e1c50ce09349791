// A player at the prize draw against the local server over loopback: draws with coins and with
// gems, the reveal, eating a dessert to the end and catching its mascot, keeping a dessert for
// later, a draw that cannot be paid, and prices that change while the player decides.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/http/CurlHttpClient.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/UILocalize.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/ScreenDirector.h"
#include "net/NetworkController.h"
#include "profile/ConfirmGachaPopup.h"
#include "profile/ConfirmPassToStoragePopup.h"
#include "profile/EatDessertController.h"
#include "profile/GachaController.h"
#include "profile/GachaDessertController.h"
#include "profile/GetMascotInDessert.h"
#include "profile/GetMascotPopup.h"
#include "profile/PrizeDrawScreens.h"
#include "profile/SkeletonDessertController.h"
#include "server/GameServer.h"
#include "tests/frame/ui/FaderFixture.h"
#include "tests/net/TransportFixture.h"
#include "tests/profile/DrawSessionFixture.h"

namespace hexfeast {
namespace {

using namespace std::chrono;

class DrawLoopbackTest : public testing::DrawSessionTest {
  protected:
    void SetUp() override {
        DrawSessionTest::SetUp();
        auto options = testing::LoopbackServerOptions();
        options.clock = [this] { return now; };
        StartServer(options);
        auto& config = engine::Config::Instance();
        config.Set("server.connectTimeoutSeconds", 2);
        config.Set("server.stallTimeoutSeconds", 2);

        InstallAllDessertPacks();
        BuildHome();
        PlaceDrawScreens();
        Step(2);
        ASSERT_FALSE(screens.gacha->activeSelf() || screens.reveal->activeSelf() ||
                     screens.eating->activeSelf());
        LogIn();
    }

    // Runs until the screen shows and the fade has let go of it.
    void WaitForScreen(engine::SceneObject* screen) {
        RunUntil([&] { return screen->activeInHierarchy(); });
        ASSERT_TRUE(screen->activeInHierarchy()) << screen->name();
        Step(20);
    }
    // Requests of that path the server received.
    int Sent(const std::string& path) const { return static_cast<int>(testing::ReceivedOf(*server, path)); }
    void OpenDrawScreen() {
        director->Redirect(home, screens.gacha);
        WaitForScreen(screens.gacha);
    }
    // Confirms one draw in that currency; false when the confirmation did not open.
    bool ConfirmDraw(bool gem) {
        gem ? screens.gachaController->OnClickGemGacha() : screens.gachaController->OnClickCoinGacha();
        auto* confirm = TopPopup<ConfirmGachaPopup>();
        if (!confirm) return false;
        confirm->OnClickButtonYes();
        return true;
    }
    // The drawn dessert, once the reveal has shown it (its draw animation skipped).
    std::string Reveal() {
        WaitForScreen(screens.reveal);
        screens.revealController->OnClickSkipAnimation();
        RunUntil([&] { return screens.revealController->eatButton->activeSelf(); });
        EXPECT_TRUE(screens.revealController->dessertCard->activeSelf());
        return screens.revealController->currentDessert ? screens.revealController->currentDessert->id() : "";
    }
    void ClosePopup() {
        if (auto* popup = TopPopup<ConfirmPopup>()) popup->OnClickButton();
        Step(30);
    }

    // Draws the next frame offscreen into test-output/profile/<name>.png.
    void Capture(const std::string& name) {
        if (!renderer) {
            std::string error;
            renderer = engine::SdlRenderer::CreateOffscreen(720, 1280, 720, 1280, &error);
            ASSERT_TRUE(renderer) << error;
        }
        const auto dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "profile";
        std::filesystem::create_directories(dir);
        engine::FrameDrawer::Attach(renderer.get());
        engine::FrameDrawer::CaptureNextFrame((dir / (name + ".png")).string());
        Step();
        engine::FrameDrawer::Attach(nullptr);
        EXPECT_TRUE(engine::FrameDrawer::lastCaptureSucceeded()) << name;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    server::TimePoint now = system_clock::now();
};

TEST_F(DrawLoopbackTest, DrawRevealEatAndCatchTheMascot) {
    const int64_t gold = Player().gold, gems = Player().gem;
    OpenDrawScreen();
    Capture("prize-draw");
    GachaController* gacha = screens.gachaController;
    EXPECT_EQ(gacha->coinPriceLabel->text(), "900");
    EXPECT_TRUE(gacha->coinDiscountLabel->gameObject()->activeSelf());
    EXPECT_EQ(gacha->coinDiscountLabel->text(), "10% OFF");
    EXPECT_EQ(gacha->gemPriceLabel->text(), "5");
    EXPECT_FALSE(gacha->gemDiscountLabel->gameObject()->activeSelf());

    // Coins first, then gems, until a dessert with a mascot comes; the others are kept.
    bool eaten = false, keptOne = false;
    int coinDraws = 0, gemDraws = 0;
    for (int draw = 0; draw < 5 && !eaten; ++draw) {
        const bool gem = draw > 0;
        ASSERT_TRUE(ConfirmDraw(gem));
        (gem ? gemDraws : coinDraws)++;
        const std::string dessert = Reveal();
        ASSERT_FALSE(dessert.empty());
        Step(40);
        Capture("reveal");
        EXPECT_EQ(screens.revealController->numberLabel->text(),
                  DessertData::NumberText(profile->getDessertData(dessert)->number()));
        const int number = profile->getDessertData(dessert)->number();
        if (number % 4 == 0) {
            // Kept for later: the first time a notice says where it went.
            screens.revealController->OnClickBack();
            RunUntil(
                [&] { return TopPopup<ConfirmPassToStoragePopup>() || screens.gacha->activeInHierarchy(); });
            if (!keptOne) {
                auto* notice = TopPopup<ConfirmPassToStoragePopup>();
                ASSERT_TRUE(notice) << "the first dessert kept shows the storage notice";
                notice->OnClickButton();
            }
            keptOne = true;
            WaitForScreen(screens.gacha);
            continue;
        }

        // Eat it: tap after each bite until the mascot shows, catch it, and eat on to the end.
        const int starts = Sent("/game/actDessertEnjoyStart");
        screens.revealController->OnClickEatCurrentDessert();
        screens.revealController->OnClickEatCurrentDessert();
        WaitForScreen(screens.eating);
        EXPECT_EQ(Sent("/game/actDessertEnjoyStart"), starts + 1) << "two quick taps on Eat send one request";
        EXPECT_EQ(screens.eatingController->currentDessertId, dessert);
        SkeletonDessertController* view = screens.eatingController->dessertView.get();
        GetMascotInDessert* slots = view->mascotInDessert.get();
        ASSERT_TRUE(slots);
        ASSERT_EQ(slots->GetMasscots().size(), 1u);
        const std::string mascot = *slots->GetMasscots().front().mascotId;
        const int64_t copies = Mascots(mascot), awarded = slots->GetMasscots().front().qty;
        bool caught = false;
        TapThroughEating(
            [&] {
                auto* popup = TopPopup<GetMascotPopup>();
                ASSERT_TRUE(popup);
                Step(30);
                Capture("mascot-caught");
                EXPECT_EQ(popup->quantityLabel->text(), "x" + std::to_string(awarded));
                ClosePopup();
                caught = true;
            },
            [&](int tap) {
                if (tap == 3) Capture("eating");
            });
        if (HasFatalFailure()) return;
        EXPECT_TRUE(caught);
        RunUntil([&] { return home->activeInHierarchy(); });
        ASSERT_TRUE(home->activeInHierarchy()) << "the eaten dessert leads home";
        EXPECT_EQ(Mascots(mascot), copies + awarded)
            << "the catch is reported with the start reply's quantity";
        EXPECT_TRUE(profile->canSkipEatDessert(dessert)) << "an eaten dessert may be skipped from now on";
        EXPECT_EQ(Sent("/game/actDessertEnjoyFinish"), 1);
        EXPECT_TRUE(server->StrictViolations().empty())
            << ::testing::PrintToString(server->StrictViolations());
        eaten = true;
    }
    ASSERT_TRUE(eaten) << "five draws without a mascot dessert";

    // The balance the server reports after the reloads: the shown prices, no more.
    EXPECT_EQ(Player().gold, gold - 900 * coinDraws);
    EXPECT_EQ(Player().gem, gems - 5 * gemDraws);
}

TEST_F(DrawLoopbackTest, RefusedDrawsAndChangedPricesSpendNothingAndRefreshThePools) {
    OpenDrawScreen();
    GachaController* gacha = screens.gachaController;
    // Two coin draws leave less than a third costs; each dessert is kept.
    for (int draw = 0; draw < 2; ++draw) {
        ASSERT_TRUE(ConfirmDraw(false));
        Reveal();
        screens.revealController->OnClickBack();
        RunUntil([&] { return TopPopup<ConfirmPassToStoragePopup>() || screens.gacha->activeInHierarchy(); });
        auto* notice = TopPopup<ConfirmPassToStoragePopup>();
        EXPECT_EQ(notice != nullptr, draw == 0) << "only the first dessert kept shows the storage notice";
        if (notice) notice->OnClickButton();
        WaitForScreen(screens.gacha);
    }
    const int64_t gold = Player().gold, gems = Player().gem;
    ASSERT_LT(gold, 900);

    auto pools = session->gachaPoolResponse;
    ASSERT_TRUE(ConfirmDraw(false));
    RunUntil([&] { return TopPopup<ConfirmPopup>() != nullptr; });
    auto* refused = TopPopup<ConfirmPopup>();
    ASSERT_TRUE(refused) << "the refusal is shown";
    EXPECT_EQ(refused->m_content->GetComponent<engine::UILocalize>()->key, "21002");
    RunUntil([&] { return session->gachaPoolResponse != pools; });
    EXPECT_NE(session->gachaPoolResponse, pools) << "a refused draw fetches the pools again";
    EXPECT_TRUE(screens.gacha->activeInHierarchy()) << "no reveal for a refused draw";
    ClosePopup();

    // The sale ends while the player looks at a price: the gem price was not on sale, so it
    // still draws, but the coin price the confirmation shows is gone.
    gacha->OnClickCoinGacha();
    auto* confirm = TopPopup<ConfirmGachaPopup>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->price, 900);
    now += days(400);
    pools = session->gachaPoolResponse;
    NotificationCenter::defaultCenter().PostNotification(nullptr,
                                                         GachaController::NOTIFICATION_UPDATE_GACHA_POOL);
    RunUntil([&] { return session->gachaPoolResponse != pools; });
    EXPECT_EQ(gacha->coinPriceLabel->text(), "1,000");
    EXPECT_FALSE(gacha->coinDiscountLabel->gameObject()->activeSelf());
    pools = session->gachaPoolResponse;
    confirm->OnClickButtonNo();
    // Under the waiting popup of the pool request.
    auto* changed = PopupManager::Instance()->GetToppestPopup<ConfirmPopup>();
    ASSERT_TRUE(changed) << "the player hears of the change although he said no";
    EXPECT_EQ(changed->m_content->GetComponent<engine::UILocalize>()->key, "27005");
    RunUntil([&] { return session->gachaPoolResponse != pools; });
    EXPECT_NE(session->gachaPoolResponse, pools);
    ClosePopup();

    // Nothing was spent by any of it.
    session->RetPlayerDataset();
    RunUntil([&] { return session->profileLoaded && session->dictionaryLoaded; });
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Player().gem, gems);
}

}  // namespace
}  // namespace hexfeast
