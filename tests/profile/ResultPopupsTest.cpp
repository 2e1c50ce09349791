// The two popups after a game: the level-up popup's texts, its one answer and the music it holds
// back; the coin bonus popup's count in turn, its skip button and its single close notice.
#include "engine/core/Engine.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "profile/CoinBonusPopup.h"
#include "profile/LevelUpPopup.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

// Both templates are registered before a test adds or queues a popup. One watcher then collects
// the notices of both kinds in a single list, so an unexpected extra notice from either shows up.
class ResultPopupsTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        LevelUpPopup::RegisterTemplate();
        CoinBonusPopup::RegisterTemplate();
        for (const char* name :
             {LevelUpPopup::NOTIFICATION_LEVEL_UP_POPUP, CoinBonusPopup::CONFIRM_POPUP_NOTIFICATION})
            NotificationCenter::defaultCenter().RegisterObserver(
                name, notificationDelegate::Function(&watcher, [this](const Notification& n) {
                    // A notice without data is recorded as its bare name, one with data as name=1
                    // or name=0. A missing result reads as true, so "=0" appears only when the
                    // popup really sent false.
                    posts.push_back(
                        n.name + (n.data ? "=" + std::to_string(n.data->GetOr<bool>("result", true)) : ""));
                }));
    }
    // The order is combo, bonus, final coins, matching the rows of expected texts below.
    static std::vector<std::string> Shown(const CoinBonusPopup* p) {
        return {p->maxComboLabel->text(), p->bonusCoinLabel->text(), p->finalCoinLabel->text()};
    }
    engine::Object watcher;
    std::vector<std::string> posts;
};

TEST_F(ResultPopupsTest, LevelUpShowsItsNumbersAndAnswersOnceWhenClosed) {
    auto* sound = engine::SceneObject::New("Sound")->AddComponent<SoundController>();
    sound->registerBgmSource("Sound/bgm/mainmenu");
    sound->playBgm("Sound/bgm/mainmenu");
    LevelUpPopup* popup = M().Add<LevelUpPopup>();
    ASSERT_NE(popup, nullptr);
    popup->SetContent(5, 10, 3);
    EXPECT_EQ(popup->levelLabel->text(), "5");
    EXPECT_EQ(popup->bonusLabel->text(), "+ 10%");
    EXPECT_EQ(popup->gemLabel->text(), "+ 3");
    Wait(0.3f);
    popup->OnClickButtonYes();
    EXPECT_TRUE(posts.empty()) << "its yes does nothing";
    popup->OnClickBg();
    EXPECT_TRUE(posts.empty()) << "this background does not close it";
    popup->OnClickButtonNo();
    // The second press comes while the popup is still closing and must not send a second answer.
    // The single entry ending in "=0" is the answer false.
    popup->OnClickButtonNo();
    EXPECT_EQ(posts, std::vector<std::string>{"notification_level_up_popup=0"});
    Wait(0.5f);
    EXPECT_EQ(M().GetToppestPopup(), nullptr);
}

TEST_F(ResultPopupsTest, AQueuedLevelUpHidesItsYesButtonBeforeItWakes) {
    // The coin popup takes the screen, so the queued one stays inactive and has not woken yet.
    // Hiding the button must therefore work without anything prepared on waking.
    M().Add<CoinBonusPopup>();
    LevelUpPopup* waiting = M().Queue<LevelUpPopup>();
    ASSERT_FALSE(waiting->gameObject()->activeInHierarchy());
    waiting->HiddenButtonYes();
    EXPECT_FALSE(waiting->gameObject()->Find("Board/YesButton")->activeSelf());
    // With its neighbour hidden, the remaining button moves to the middle.
    EXPECT_EQ(waiting->gameObject()->Find("Board/NoButton")->transform().localPosition().x, 0.f);
}

TEST_F(ResultPopupsTest, LevelUpClosesWithoutTouchingSoundWhenTheControllerIsGone) {
    auto* sound = engine::SceneObject::New("Sound")->AddComponent<SoundController>();
    LevelUpPopup* popup = M().Add<LevelUpPopup>();
    // The controller existed when the popup opened and is gone when it closes, so the closing code
    // cannot rely on a controller still being there.
    engine::DestroyImmediate(sound->gameObject());
    popup->OnClickButtonNo();
    Wait(0.5f);
    EXPECT_EQ(M().GetToppestPopup(), nullptr);
    EXPECT_EQ(posts.size(), 1u);
}

TEST_F(ResultPopupsTest, CoinBonusCountsEachNumberInTurn) {
    // The numbers shown just before each second ends (0.99 s, 1.99 s, ...); "*" is the one counting.
    struct Case {
        const char* what;
        int64_t combo, bonus, base;
        std::vector<std::vector<std::string>> shown;
    };
    // A zero takes no time of its own. Without a combo the bonus counts during the first second,
    // the final coins during the next, and by the third everything rests. The final number starts
    // from the base: 200, then 200 + 50 = 250.
    const Case cases[] = {
        {"nothing to count", 0, 0, 200, {{"0", "0", "200"}, {"0", "0", "200"}}},
        {"no combo", 0, 50, 200, {{"0", "*", "200"}, {"0", "50", "*"}, {"0", "50", "250"}}},
        {"all three",
         7,
         50,
         200,
         {{"*", "0", "200"}, {"7", "*", "200"}, {"7", "50", "*"}, {"7", "50", "250"}}},
    };
    for (const Case& c : cases) {
        CoinBonusPopup* popup = M().Add<CoinBonusPopup>();
        popup->SetContent(c.combo, c.bonus, c.base);
        for (size_t s = 0; s < c.shown.size(); ++s) {
            // At 60 frames a second, 59 frames stop just short of the first second, and each
            // further 60 stop just short of the next one.
            Step(s == 0 ? 59 : 60);
            std::vector<std::string> shown = Shown(popup);
            // A number in mid-count is masked, so its momentary value is not checked. The numbers
            // beside it must still match exactly.
            for (size_t i = 0; i < 3; ++i)
                if (c.shown[s][i] == "*") shown[i] = "*";
            EXPECT_EQ(shown, c.shown[s]) << c.what << " before " << s + 1 << " s";
        }
        // Removed without the closing animation, so the next case's popup does not meet this one
        // still on screen.
        popup->DestroyDialogWithoutTween();
        Step();
    }
}

TEST_F(ResultPopupsTest, CoinBonusButtonShowsTheEndValuesAndClosesWithOneNotice) {
    CoinBonusPopup* popup = M().Add<CoinBonusPopup>();
    popup->SetContent(12, 40, 160);
    Wait(0.5f);
    EXPECT_NE(Shown(popup)[0], "12");
    // The first press only ends the count, putting the final coins at 160 + 40 = 200. The next one
    // closes, and the background click after it adds no second notice.
    popup->OnClickButton();
    EXPECT_EQ(Shown(popup), (std::vector<std::string>{"12", "40", "200"}));
    popup->OnClickButton();
    popup->OnClickBg();
    Wait(0.5f);
    EXPECT_EQ(posts, std::vector<std::string>{"confirm_popup_notification"});
    EXPECT_EQ(M().GetToppestPopup(), nullptr);
}

TEST_F(ResultPopupsTest, AQueuedCoinBonusCountsOnlyOnceItIsShown) {
    LevelUpPopup* first = M().Add<LevelUpPopup>();
    CoinBonusPopup* queued = M().Queue<CoinBonusPopup>();
    queued->SetContent(3, 0, 90);
    // Longer than the whole count would take, so a popup that counted while queued would already
    // show 3 once it came up.
    Wait(4.f);
    first->OnClickButtonNo();
    Wait(0.3f);
    ASSERT_EQ(M().GetToppestPopup(), queued);
    EXPECT_EQ(Shown(queued), (std::vector<std::string>{"0", "0", "90"}));
    EXPECT_TRUE(queued->IsCounting());
    Wait(2.f);
    EXPECT_EQ(Shown(queued), (std::vector<std::string>{"3", "0", "90"}));
    // With both arguments zero the function answers 0, although the label shows the base of 90.
    // With a bonus of 5 it adds the base: 90 + 5 = 95.
    EXPECT_EQ(queued->CalculateFinalCoin(0, 0), 0);
    EXPECT_EQ(queued->CalculateFinalCoin(0, 5), 95);
}

}  // namespace
}  // namespace hexfeast::testing
