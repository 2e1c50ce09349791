// The video offer: what it shows for each currency, and its answers: Yes once while the video
// plays, again after a failed video, No and a closing background as false.
#include "shop/MovieBonusPopup.h"

#include "engine/core/Engine.h"
#include "tests/shop/AdsFixture.h"

namespace hexfeast::testing {
namespace {

// Each test gets a popup just added to the popup manager, calls its button handlers directly and
// reads the answers back from the log of posted notifications.
class MovieBonusPopupTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        MovieBonusPopup::RegisterTemplate();
        // Watching starts before the popup exists, so nothing it posts can be missed.
        log.Watch(MovieBonusPopup::NOTIFICATION_MOVIE_BONUS_POPUP);
        popup = M().Add<MovieBonusPopup>();
        ASSERT_NE(popup, nullptr);
    }
    // One entry per post, in order. A post that carries no result also reads as false, so a false
    // here does not prove that a result was sent.
    std::vector<bool> Answers() const {
        std::vector<bool> out;
        for (const auto& p : log.posts) out.push_back(p.result.value_or(false));
        return out;
    }
    MovieBonusPopup* popup = nullptr;
};

TEST_F(MovieBonusPopupTest, ShowsTheIconAmountAndAPulsingMultiplier) {
    struct Case {
        CurrencyType currency;
        const char* sprite;
        int width, height;
    };
    // The order matters: one popup serves all the cases, and the ticket must follow the heart
    // because it keeps whatever icon and size were set before it.
    const Case cases[] = {{CurrencyType::Gem, "icon_gem01", 82, 82},
                          {CurrencyType::Heart, "icon_heart", 90, 82},
                          {CurrencyType::EventTicket, "icon_heart", 90, 82},  // no icon of its own: unchanged
                          {CurrencyType::Coin, "icon_coin_glow01", 98, 98}};
    for (const Case& c : cases) {
        popup->SetContent(c.currency, 1234567, 3);
        EXPECT_EQ(popup->resourceIcon->spriteName, c.sprite);
        EXPECT_EQ(popup->resourceIcon->width(), c.width);
        EXPECT_EQ(popup->resourceIcon->height(), c.height);
    }
    EXPECT_EQ(popup->amountLabel->text(), "1,234,567");
    EXPECT_EQ(popup->multiplierLabel->text(), "x3");
    engine::SceneObject* x = popup->multiplierLabel->gameObject();
    // The waits add up to 0.7, 1.0, 1.3 and 2.2 seconds: rest, smallest, full size again, then
    // inside the second shrink, which starts at 1.3 + 0.7 = 2.0.
    Wait(0.7f);
    EXPECT_FLOAT_EQ(x->transform().localScale().x, 1.f);
    Wait(0.3f);
    EXPECT_NEAR(x->transform().localScale().x, 0.75f, 0.01f);
    Wait(0.3f);
    EXPECT_NEAR(x->transform().localScale().x, 1.f, 0.01f);
    Wait(0.9f);
    EXPECT_LT(x->transform().localScale().x, 0.9f) << "the pulse repeats, its wait included";
}

TEST_F(MovieBonusPopupTest, YesAnswersOnceWhileBusyAndAgainAfterAFailedVideo) {
    popup->SetContent(CurrencyType::Coin, 300, 2);
    Wait(0.5f);
    popup->OnClickButtonYes();
    popup->OnClickButtonYes();
    // The busy popup swallows No and Back as well as a second Yes, so the list keeps its single
    // true.
    popup->OnClickButtonNo();
    PressBack();
    EXPECT_EQ(Answers(), std::vector<bool>{true});
    EXPECT_EQ(M().GetToppestPopup(), popup) << "stays open while the video plays";
    EXPECT_TRUE(popup->m_touchBlocker->gameObject()->activeSelf());

    popup->ResumeWhenAdsFail();
    EXPECT_FALSE(popup->m_touchBlocker->gameObject()->activeSelf());
    popup->OnClickButtonYes();
    EXPECT_EQ(Answers(), (std::vector<bool>{true, true}));
}

TEST_F(MovieBonusPopupTest, NoAndAClosingBackgroundAnswerFalse) {
    popup->OnClickBg();
    EXPECT_TRUE(log.posts.empty()) << "this background does not close the popup";
    EXPECT_FALSE(popup->isClosing());
    popup->m_closeOnBgClick = true;
    popup->OnClickBg();
    // The popup is already closing, so this No adds no second answer.
    popup->OnClickButtonNo();
    EXPECT_EQ(Answers(), std::vector<bool>{false});
    EXPECT_TRUE(popup->isClosing());

    MovieBonusPopup* second = M().Add<MovieBonusPopup>();
    Wait(0.5f);
    second->OnClickButtonNo();
    // The log still holds the first popup's false; the second entry is this one's.
    EXPECT_EQ(Answers(), (std::vector<bool>{false, false}));
    Wait(0.5f);
    EXPECT_EQ(M().GetToppestPopup(), nullptr);
}

}  // namespace
}  // namespace hexfeast::testing
