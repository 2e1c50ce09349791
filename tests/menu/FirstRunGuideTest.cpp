// A first run as a new player goes through it, headless against the local server over loopback:
// the welcome, the pointer on the play button and the set-up's start, the scripted tutorial game
// played chain by chain and its round played out, the result handed over to the guide, the prize
// draw's page and the free draw of the tutorial dessert, eating it with the guide's pages, and
// the tutorial step stored at every stage, so that the next start goes straight to the menu.
#include <algorithm>
#include <cmath>

#include "app/SceneRegistry.h"
#include "engine/services/Services.h"
#include "engine/ui/Input.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "frame/MainPanelController.h"
#include "frame/SettingController.h"
#include "frame/TutorialController.h"
#include "frame/TutorialMainPopup.h"
#include "frame/Utilities.h"
#include "frame/ui/TutorGameDialogPopup.h"
#include "frame/ui/TutorialGamePopup.h"
#include "frame/ui/WelcomePopup.h"
#include "game/JewelController.h"
#include "game/JewelGamePopups.h"
#include "game/JewelObject.h"
#include "game/ScoreController.h"
#include "profile/EatDessertController.h"
#include "profile/EventPopup.h"
#include "profile/GachaDessertController.h"
#include "profile/GetMascotInDessert.h"
#include "profile/GetMascotPopup.h"
#include "profile/LevelUpPopup.h"
#include "profile/ProfileManager.h"
#include "profile/SkeletonDessertController.h"
#include "shop/MovieBonusPopup.h"
#include "tests/menu/MenuFixture.h"

namespace hexfeast::testing {
namespace {

constexpr float kFrame = 1.f / 30.f;

class FirstRunGuideTest : public MenuTest {
  protected:
    // The game's own scenes, templates and menu screens.
    void BeforeLoad() override {
        SceneRegistry::RegisterAll();
        engine::Services::ResetStandIns();
    }
    void TearDown() override {
        for (const char* screens : {"collection", "prize draw", "friends", "shops", "tutorial"})
            MainScene::AddScreens(screens, {});
        MenuTest::TearDown();
    }

    static TutorialController* Guide() { return engine::FindObjectOfType<TutorialController>(true); }
    static int64_t StoredStep() { return ProfileManager::instance()->getTutorialStep(); }
    static int Sent(const std::vector<std::string>& paths, const std::string& path) {
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    // The pointer has arrived on the target, shows, and takes a tap.
    static bool PointerRestsOn(const engine::SceneObject* target) {
        TutorialController* guide = Guide();
        if (!guide || !target || !guide->gameObject()->activeInHierarchy() || guide->isBusy ||
            guide->currentTarget.get() != target)
            return false;
        const engine::Vec3 at = guide->transform().position(), on = target->transform().position();
        return std::abs(at.x - on.x) < 0.5f && std::abs(at.y - on.y) < 0.5f;
    }
    // A finger's tap on the screen where the object is.
    static void Tap(const engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        const engine::Vec2 at = engine::UIRoot::MapFor(object).ToScreen(object->transform().position());
        engine::Input::QueuePointerDown(at);
        Step();
        engine::Input::QueuePointerUp(at);
        Step();
    }
    static void TapPointer() { Tap(Guide()->gameObject()); }
    static bool Shows(const char* path) {
        engine::SceneObject* o = Screen(path);
        return o && o->activeInHierarchy();
    }
    template <typename T>
    static T* Top() {
        return dynamic_cast<T*>(TopPopup());
    }
    // The guide's popup on top, open on one page, with only its close button.
    static TutorialMainPopup* PageOnTop(int page) {
        auto* popup = Top<TutorialMainPopup>();
        if (!popup || popup->m_pageIndex != page || popup->isClosing()) return nullptr;
        EXPECT_EQ(popup->m_pageCarousel->gameObject()->children().size(), 1u);
        EXPECT_TRUE(popup->m_closeButton->activeSelf());
        EXPECT_FALSE(popup->m_nextButton->activeSelf());
        return popup;
    }
    static void ClosePage(int page) {
        ASSERT_TRUE(Pump([page] { return PageOnTop(page) != nullptr; })) << "page " << page;
        Settle();
        TutorialMainPopup* popup = PageOnTop(page);
        // The clipped page view is drawn above the popup's own panel, not hidden behind it.
        const auto* pages = popup->m_pageCarousel->gameObject()->parent()->GetComponent<engine::UIPanel>();
        EXPECT_GT(pages->sortKey(), popup->Panel()->sortKey());
        Tap(popup->m_closeButton.get());
        Step(30);
    }

    // The scripted tutorial round, as a player taps its speech, draws its chains and closes its
    // pictures.
    static JewelController* Round() { return engine::FindObjectOfType<JewelController>(); }
    static void Chain(const std::vector<std::pair<int, int>>& cells) {
        std::vector<JewelObject*> chain;
        for (auto [column, row] : cells) chain.push_back(Round()->GetJewel(column, row));
        DrawChain(chain);
        Step(40, kFrame);
    }
    // The popup of class T on top, from the template of that name.
    template <typename T>
    static T* WaitForTop(const char* name) {
        EXPECT_TRUE(Pump([name] {
            auto* popup = Top<T>();
            return popup && popup->gameObject()->name() == std::string(name) + "(Clone)";
        })) << name;
        Settle();
        return Top<T>();
    }
    static void TapSpeech(const char* name) {
        auto* speech = WaitForTop<TutorGameDialogPopup>(name);
        ASSERT_NE(speech, nullptr);
        Tap(speech->gameObject()->Find("Board"));
        Step(1, 2.f);
        Step(40);
    }
    static void ClosePicture(const char* name) {
        auto* picture = WaitForTop<TutorialGamePopup>(name);
        ASSERT_NE(picture, nullptr);
        // Page by page to the last, which has the close button.
        for (int page = 0; page < 8 && picture->m_nextButton->activeSelf(); ++page) {
            Tap(picture->m_nextButton.get());
            Step(40);
        }
        Tap(picture->m_closeButton.get());
        Step(40);
    }
    static void PlayTutorialRound() {
        ASSERT_TRUE(Pump([] { return Round() && Round()->getGameState() == GameState::Tutorial; }));
        TapSpeech(JewelGamePopups::kDialog1);
        Chain({{1, 2}, {2, 3}, {3, 3}});
        Step(1, 1.f);
        Step(2);
        Chain({{1, 2}, {2, 3}, {3, 3}});
        TapSpeech(JewelGamePopups::kDialog2);
        Chain({{3, 2}, {3, 1}, {3, 0}});
        Step(1, 2.f);
        Step(2);
        ClosePicture(JewelGamePopups::kPicture2);
        Step(1, 1.f);
        Step(2);
        TapSpeech(JewelGamePopups::kDialog3);
        Chain({{0, 2}, {1, 2}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}});
        Step(1, 1.f);
        Step(2);
        ClosePicture(JewelGamePopups::kPicture3);
    }
    static std::vector<std::string> TutorSteps() {
        std::vector<std::string> out;
        for (const auto& c : engine::Services::LocalAnalytics().calls.all())
            if (c.name == "CustomEvent" && !c.args.empty() && c.args[0] == "tutorStep")
                out.push_back(c.args[1]);
        return out;
    }
};

TEST_F(FirstRunGuideTest, AFreshInstallIsLedFromTheWelcomeToTheEatenDessertAndNeverAgain) {
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    TutorialController* guide = Guide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(StoredStep(), 0);

    // The welcome, and no daily popup: the guide has the menu.
    ASSERT_TRUE(Pump([] { return Top<WelcomePopup>() != nullptr; }));
    Settle();
    EXPECT_TRUE(guide->touchBlocker->activeInHierarchy());
    engine::SceneObject* welcome = TopPopup()->gameObject()->Find("Board");
    Tap(welcome);
    Step(150);
    Tap(welcome);
    // A tap while the pointer travels is dropped, not kept for later.
    ASSERT_TRUE(Pump([guide] { return guide->gameObject()->activeInHierarchy() && guide->isBusy; }));
    Step(20);
    TapPointer();
    Step(60);
    EXPECT_FALSE(Shows("UI Root/GameSetupScreen"));
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup<EventPopup>(), nullptr);

    // 1: the menu's play button, whose tap goes through to the button below.
    engine::SceneObject* play = Screen("UI Root/MainPanel/" + std::string(MainPanelController::Play));
    ASSERT_TRUE(Pump([play] { return PointerRestsOn(play); }));
    // Elsewhere the guide's blocker takes the tap.
    Tap(Screen("UI Root/MainPanel/" + std::string(MainPanelController::Album)));
    Step(30);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(TopPopup(), nullptr);
    TapPointer();
    ASSERT_TRUE(Pump([] { return Shows("UI Root/GameSetupScreen"); }));

    // 2: the set-up's start button starts the tutorial game, once however often it is tapped.
    engine::SceneObject* start = Screen("UI Root/GameSetupScreen/StartButton");
    ASSERT_TRUE(Pump([start] { return PointerRestsOn(start); }));
    game->ClearRecords();
    TapPointer();
    // A second tap that still reaches the pointer (the waiting popup covers it from now on).
    Utilities::sendOnClickToTarget(Guide()->gameObject());
    EXPECT_EQ(StoredStep(), 1);
    PlayTutorialRound();
    EXPECT_EQ(Sent(ReceivedPaths(), "/game/actGameStart"), 1);
    EXPECT_EQ(StoredStep(), 2);

    // The round after the explanations runs out; its result comes back to the guide.
    ASSERT_TRUE(Pump([] { return Round() && Round()->getGameState() == GameState::Playing; }));
    for (int s = 0; s < 70 && Round(); ++s) Step(30, kFrame);
    ASSERT_TRUE(Pump([] {
        auto* result = engine::FindObjectOfType<ScoreController>();
        return result && result->m_result && result->m_resultPanel->gameObject()->activeInHierarchy();
    }));
    ScoreController* result = engine::FindObjectOfType<ScoreController>();
    EXPECT_TRUE(result->m_isTutorial);
    guide = Guide();
    ASSERT_NE(guide, nullptr);
    engine::SceneObject* close = result->m_closeButton->gameObject();
    ASSERT_TRUE(Pump([close] {
        // A level reached in the game is shown first.
        if (auto* levelUp = Top<LevelUpPopup>(); levelUp && !levelUp->isClosing())
            Utilities::sendOnClickToTarget(levelUp->gameObject()->Find("Board/NoButton"));
        return PointerRestsOn(close);
    }));
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup<MovieBonusPopup>(), nullptr)
        << "the guide takes the place of the video offer";

    // 3: the result's close button leads back to the menu.
    TapPointer();
    ASSERT_TRUE(Pump(MenuShown));

    // 4: the menu's prize draw opens the draw screen and the guide's first page.
    engine::SceneObject* draw = Screen("UI Root/MainPanel/" + std::string(MainPanelController::Draw));
    ASSERT_TRUE(Pump([draw] { return PointerRestsOn(draw); }));
    EXPECT_FALSE(result->m_isTutorial);
    TapPointer();
    ASSERT_TRUE(Pump([] { return Shows("UI Root/GachaScreen"); }));
    ClosePage(0);
    EXPECT_FALSE(Shows("UI Root/MainPanel"));

    // 5: the coin draw gives the tutorial dessert for free: nothing goes to the server.
    engine::SceneObject* coinDraw = Screen("UI Root/GachaScreen/CoinDrawButton");
    ASSERT_TRUE(Pump([coinDraw] { return PointerRestsOn(coinDraw); }));
    game->ClearRecords();
    TapPointer();
    ASSERT_TRUE(Pump([] { return Shows("UI Root/GachaDessertScreen"); }));
    EXPECT_FALSE(guide->gameObject()->activeInHierarchy());

    // 6: when the drawn dessert is out, its eat button opens the eating, then two pages.
    auto* reveal = engine::FindObjectOfType<GachaDessertController>();
    engine::SceneObject* eat = reveal->eatButton.get();
    ASSERT_TRUE(Pump([eat] { return PointerRestsOn(eat); }));
    TapPointer();
    ASSERT_TRUE(Pump([] { return Shows("UI Root/EatDessertScreen"); }));
    ClosePage(1);
    EXPECT_TRUE(guide->touchBlocker->activeInHierarchy());
    ClosePage(2);
    EXPECT_FALSE(guide->touchBlocker->activeInHierarchy()) << "the dessert takes taps now";

    // The player eats the dessert bite by bite and catches what shows.
    auto* view = engine::FindObjectOfType<EatDessertController>()->dessertView.get();
    ASSERT_TRUE(Pump([view] {
        if (PageOnTop(3)) return true;
        if (auto* caught = Top<GetMascotPopup>()) {
            if (!caught->isClosing()) Tap(caught->gameObject()->Find("Board/Button"));
            Step(10);
            return false;
        }
        if (GetMascotInDessert* slots = view->mascotInDessert.get())
            for (const auto& mascot : slots->getMascotSkeletons())
                if (mascot && mascot->gameObject()->activeInHierarchy()) {
                    Tap(mascot->gameObject());
                    return false;
                }
        Tap(view->gameObject());
        Step(10);
        return false;
    })) << (TopPopup() ? TopPopup()->gameObject()->name() : "no popup")
        << " playing "
        << (view->dessertSkeleton && view->dessertSkeleton->state() &&
                    view->dessertSkeleton->state()->GetCurrent(0)
                ? view->dessertSkeleton->state()->GetCurrent(0)->animationName()
                : "-")
        << " collider " << view->gameObject()->GetComponent<engine::UIBoxCollider>()->enabled();
    EXPECT_EQ(ReceivedPaths(), std::vector<std::string>{}) << "the tutorial's draw and dessert are local";
    EXPECT_EQ(StoredStep(), 2);

    // The last page ends the guide; the eating screen goes back to the menu.
    ClosePage(3);
    EXPECT_EQ(StoredStep(), 3);
    EXPECT_EQ(Guide(), nullptr);
    ASSERT_TRUE(Pump(MenuShown));
    EXPECT_EQ(TutorSteps(), (std::vector<std::string>{"step=1", "step=2", "step=3"}));

    // The next start goes to the menu with the day's popups, and no guide.
    FreshProcess([this] { BeforeLoad(); });
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    Settle();
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup<WelcomePopup>(), nullptr);
    EXPECT_NE(PopupManager::Instance()->GetToppestPopup<EventPopup>(), nullptr);
    EXPECT_FALSE(Guide() && Guide()->gameObject()->activeInHierarchy());
}

// Where a later start picks the guide up: the step stored decides whether it greets the player
// again, starts past the result, or stays away.
TEST_F(FirstRunGuideTest, ALaterStartResumesAtTheStoredStep) {
    const struct {
        int64_t step;
        bool welcome;
        const char* firstTarget;  // none: no guide
    } cases[] = {
        {1, true, MainPanelController::Play},   // the tutorial game was left unfinished
        {2, false, MainPanelController::Draw},  // restarted after the tutorial game: the result is skipped
        {3, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        FreshProcess([this] { BeforeLoad(); });
        ProfileManager::instance()->setTutorialStep(c.step, true);
        PressStart();
        ASSERT_TRUE(Pump(MenuShown));
        Settle();
        EXPECT_EQ(Top<WelcomePopup>() != nullptr, c.welcome);
        if (c.welcome) {
            engine::SceneObject* welcome = TopPopup()->gameObject()->Find("Board");
            Tap(welcome);
            Step(150);
            Tap(welcome);
        }
        if (!c.firstTarget) {
            EXPECT_FALSE(Guide() && Guide()->gameObject()->activeInHierarchy());
            EXPECT_NE(Top<EventPopup>(), nullptr) << "the day's popups are back";
            continue;
        }
        engine::SceneObject* target = Screen("UI Root/MainPanel/" + std::string(c.firstTarget));
        EXPECT_TRUE(Pump([target] { return PointerRestsOn(target); }));
        EXPECT_EQ(Top<EventPopup>(), nullptr);
    }
}

// The guide's popup opened whole from the settings, paged through, and what a closed page of it
// tells a running guide.
TEST_F(FirstRunGuideTest, ClosedPagesTellTheGuideWhetherToGoOn) {
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    ASSERT_TRUE(Pump([] { return Top<WelcomePopup>() != nullptr; }));
    Settle();
    engine::SceneObject* welcome = TopPopup()->gameObject()->Find("Board");
    Tap(welcome);
    Step(150);
    Tap(welcome);
    TutorialController* guide = Guide();
    engine::SceneObject* play = guide->target1.get();
    ASSERT_TRUE(Pump([play] { return PointerRestsOn(play); }));

    auto closed = [](int page) {
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, TutorialMainPopup::NOTIFICATION_TUTORIAL_RESUME,
            engine::Table::Make({{"isShowPage", true}, {"showPageIndex", page}}));
        Step(60);
    };
    closed(1);
    EXPECT_TRUE(PointerRestsOn(play)) << "page 1 changes nothing";
    EXPECT_TRUE(guide->touchBlocker->activeInHierarchy());
    closed(2);
    EXPECT_TRUE(PointerRestsOn(play));
    EXPECT_FALSE(guide->touchBlocker->activeInHierarchy()) << "page 2 only lets touches through";

    // The settings' popup: every page, titled page by page, and the next button up to the last.
    engine::FindObjectOfType<SettingController>(true)->AddTutorialMainPopup();
    ASSERT_TRUE(Pump([] { return Top<TutorialMainPopup>() != nullptr; }));
    Settle();
    auto* whole = Top<TutorialMainPopup>();
    EXPECT_EQ(whole->m_pageIndex, -1);
    EXPECT_EQ(whole->m_pageCarousel->gameObject()->children().size(),
              static_cast<size_t>(TutorialMainPopup::kPageCount));
    const char* titles[] = {"txt_tutorial_title_1", "txt_tutorial_title_2", "txt_tutorial_title_2",
                            "txt_tutorial_title_3"};
    for (int page = 0; page < TutorialMainPopup::kPageCount; ++page) {
        EXPECT_EQ(whole->m_titleLabel->text(), engine::Localization::Get(titles[page])) << "page " << page;
        EXPECT_EQ(whole->m_nextButton->activeSelf(), page < 3) << "page " << page;
        EXPECT_EQ(whole->m_closeButton->activeSelf(), page == 3) << "page " << page;
        if (page < 3) {
            Tap(whole->m_nextButton.get());
            Step(60);
        }
    }
    // Its close, with no page of the guide's own, moves the pointer on: it travels from where it
    // was onto the next target.
    Tap(whole->m_closeButton.get());
    engine::SceneObject* start = guide->target2.get();
    std::vector<float> way;
    EXPECT_TRUE(Pump([&] {
        if (guide->currentTarget.get() == start)
            way.push_back((guide->transform().position() - start->transform().position()).Length());
        return PointerRestsOn(start);
    }));
    ASSERT_GT(way.size(), 10u);
    EXPECT_GT(way.front(), 300.f) << "it starts where it was, not on the target";
    EXPECT_TRUE(std::is_sorted(way.rbegin(), way.rend())) << "and comes closer every frame";
}

}  // namespace
}  // namespace hexfeast::testing
