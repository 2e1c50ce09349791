// The main scene's entries: at launch the title, after a game the menu or the result screen under
// a black cover that the ready screen lifts, with the player's data reloaded; the menu's buttons
// of screens not built yet say so; the day's popups come once a day.
#include "frame/MainPanelController.h"
#include "frame/MainSceneController.h"
#include "frame/ui/NotificationPopup.h"
#include "frame/ui/ScreenFader.h"
#include "net/ConstantsDefinition.h"
#include "net/actGameFinish.h"
#include "tests/EngineFixture.h"
#include "tests/menu/MenuFixture.h"
#include "tests/net_protocol/FixtureFiles.h"

namespace hexfeast::testing {
namespace {

using CD = ConstantsDefinition;

class MainSceneTest : public MenuTest {
  protected:
    void BeforeLoad() override {
        recorder = BusRecorder::Create({NetworkController::NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER});
        // A reply held back by the server must not time out while the test looks at the screen.
        engine::Config::Instance().Set("server.stallTimeoutSeconds", 30);
    }
    static float Cover() {
        return engine::FindObjectOfType<MainSceneController>()->screenFader->blackSpriteComponent()->alpha();
    }
    static bool Active(const char* path) {
        engine::SceneObject* o = Screen(path);
        return o && o->activeInHierarchy();
    }
    // Back from the game scene, as the game loader comes back.
    void ReturnFromGame(bool withResult) {
        SceneSwitcher& switcher = SceneSwitcher::Instance();
        switcher.currentScene = SceneSwitcher::GameScene;
        if (withResult)
            switcher.SetParam(
                SceneSwitcher::ParamGameResult,
                std::make_shared<actGameFinishResponse>(
                    *ReplyDocument::Parse(test::ReadFixture("replies/actGameFinish.json")), std::nullopt));
        game->ClearRecords();
        switcher.LoadScene(SceneSwitcher::MainScene);
        // The loading scene takes the menu's place at the frame's end, then loads it again.
        StepUntilLoaded(SceneSwitcher::MainScene);
        Step(2);
    }
    BusRecorder* recorder = nullptr;
};

TEST_F(MainSceneTest, ALaunchShowsTheTitleWithoutReloadOrCover) {
    Step(30);
    EXPECT_TRUE(Active("UI Root/TitleScreen"));
    EXPECT_FALSE(Active("UI Root/MainPanel"));
    EXPECT_FLOAT_EQ(Cover(), 0.f);
    EXPECT_TRUE(game->Received().empty()) << "nothing is asked before the start button";
}

TEST_F(MainSceneTest, AReturnWithAResultReloadsThePlayerBehindTheCoverUntilTheResultIsReady) {
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    const auto before = NetworkController::Instance()->playerProfileResponse;
    // The reload's first reply waits until the cover has been seen, however slow the frames are.
    game->ScriptFault(std::string(CD::API_RetPlayerProfile), server::ServerFault::Held());
    ReturnFromGame(true);
    EXPECT_FALSE(Active("UI Root/TitleScreen"));
    EXPECT_TRUE(Active("UI Root/MainPanel"));
    ASSERT_TRUE(Pump([&] { return game->HeldCount() == 1; })) << "the reload has asked for the profile";
    Step(30);
    EXPECT_FLOAT_EQ(Cover(), 1.f) << "black while the player's data reloads";
    EXPECT_TRUE(recorder->posted.empty()) << "the result waits for the reload";
    game->ReleaseHeld();
    ASSERT_TRUE(Pump([&] { return !recorder->posted.empty(); }))
        << "the result screen is told to take its result";
    Settle();
    const std::vector<std::string> reload = {
        std::string(CD::API_RetPlayerProfile), std::string(CD::API_RetPlayerInventory),
        std::string(CD::API_RetRewardInbox), std::string(CD::API_RetEvent)};
    EXPECT_EQ(ReceivedPaths(), reload);
    EXPECT_NE(NetworkController::Instance()->playerProfileResponse, before);
    EXPECT_EQ(UITopPanel::Instance()->shownProfile(), NetworkController::Instance()->playerProfileResponse)
        << "the top bar shows the reloaded profile";
    // The result screen took the result and lifted the cover over itself.
    Step(90);
    EXPECT_FLOAT_EQ(Cover(), 0.f);
    EXPECT_TRUE(engine::FindObjectOfType<MainSceneController>()->resultPanel->activeInHierarchy());
}

TEST_F(MainSceneTest, AReturnWithoutAResultUncoversTheMenuByItself) {
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    ReturnFromGame(false);
    Settle();
    Step(90);
    EXPECT_TRUE(Active("UI Root/MainPanel"));
    EXPECT_FLOAT_EQ(Cover(), 0.f);
}

TEST_F(MainSceneTest, ButtonsOfScreensNotBuiltYetSaySoAndAnInstalledOneOpensItsScreen) {
    auto* panel = engine::FindObjectOfType<MainPanelController>(true);
    for (const char* button :
         {MainPanelController::Draw, MainPanelController::Storage, MainPanelController::Album,
          MainPanelController::Inbox, MainPanelController::Achievements, MainPanelController::Leaderboard,
          MainPanelController::GemShop, MainPanelController::CoinShop}) {
        if (MainPanelController::HasMenuAction(button)) continue;  // its screen has come
        panel->OnMenuButton(button);
        auto* notice = PopupManager::Instance()->GetToppestPopup<NotificationPopup>();
        ASSERT_NE(notice, nullptr) << button;
        EXPECT_EQ(notice->m_content->text(), MainPanelController::NotOpenYetText(button));
        EXPECT_NE(notice->m_content->text().find("not open yet"), std::string::npos);
        PopupManager::Instance()->DestroyAllPopup();
        Step(30);
    }
    int opened = 0;
    MainPanelController::SetMenuAction("Test", [&] { ++opened; });
    panel->OnMenuButton("Test");
    MainPanelController::SetMenuAction("Test", {});
    EXPECT_EQ(opened, 1);
}

TEST(DailyPopup, IsDueWhenTheStoredDayPlusOneIsNotAfterToday) {
    using engine::DateTime;
    const DateTime today = DateTime::FromCivil(2026, 12, 30, 0, 5, 0);
    EXPECT_TRUE(MainPanelController::DailyPopupDue(DateTime::MinValue(), today));
    EXPECT_TRUE(MainPanelController::DailyPopupDue(DateTime::FromCivil(2026, 12, 29, 23, 59, 0), today));
    EXPECT_FALSE(MainPanelController::DailyPopupDue(DateTime::FromCivil(2026, 12, 30, 0, 1, 0), today));
    EXPECT_FALSE(MainPanelController::DailyPopupDue(DateTime::FromCivil(2026, 12, 30, 23, 0, 0),
                                                    DateTime::FromCivil(2026, 12, 30, 23, 30, 0)));
}

}  // namespace
}  // namespace hexfeast::testing
