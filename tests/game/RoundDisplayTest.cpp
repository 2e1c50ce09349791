// What the round shows around the board: the timer ring, the counts, the combo flash, the fever
// tube, the edge flash of the last seconds, the moving fever pattern and the camera fit.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "game/CircleSlider.h"
#include "game/EndGameFlashingEdgeAnimation.h"
#include "game/InGameUIController.h"
#include "game/MainCamera.h"
#include "game/TubeController.h"
#include "game/UVController.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

// The fixture loads the game scene and keeps the four display parts. A test drives them with
// posted notifications or with the controller's own round, steps the clock, then reads labels and
// sprites. A step without a length is 1/60 s, so Step(60) is one second.
class RoundDisplayTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        LoadGame();
        ui = engine::FindObjectOfType<InGameUIController>();
        ring = engine::FindObjectOfType<CircleSlider>();
        tube = engine::FindObjectOfType<TubeController>();
        edge = engine::FindObjectOfType<EndGameFlashingEdgeAnimation>();
        // A failure here keeps the test body from running, so the tests use these pointers without
        // checking them.
        ASSERT_TRUE(ui && ring && tube && edge);
    }
    void Post(const char* name, int32_t value) {
        NotificationCenter::defaultCenter().PostNotification(
            controller, name, engine::Table::Make({{"value", engine::Value(value)}}));
    }
    // The needle's angle in degrees: -90 with the full time left, 90 with none.
    float Needle() const { return ring->m_needleSprite->gameObject()->transform().localRotationZ(); }
    // The tube is scaled in y by the gauge's fraction, so 0.2 is a gauge one fifth full.
    float Height() const { return tube->gameObject()->transform().localScale().y; }
    // Steps until the round has `left` seconds or less.
    void RunDownTo(float left) {
        while (controller->getRemainTime() > left) Step();
    }

    InGameUIController* ui = nullptr;
    CircleSlider* ring = nullptr;
    TubeController* tube = nullptr;
    EndGameFlashingEdgeAnimation* edge = nullptr;
};

TEST_F(RoundDisplayTest, TheRingMovesInWholeSecondsWhilePlayingAndStandsStillOtherwise) {
    // Posting the announcement by hand gives the ring a known total of 60 s before anything is
    // read.
    NotificationCenter::defaultCenter().PostNotification(
        controller, JewelController::GAME_PREPARE_NOTIFICATION,
        engine::Table::Make({{"gametime", engine::Value(60.f)}}));
    EXPECT_EQ(ring->m_timeLabel->text(), "60");
    EXPECT_FLOAT_EQ(ring->m_fillSprite->fillAmount, 1.f);
    EXPECT_FLOAT_EQ(Needle(), -90.f);
    const float start = engine::Time::time();
    while (engine::Time::time() - start < 0.4f) Step();
    EXPECT_EQ(ring->m_timeLabel->text(), "60") << "less than a second has gone";
    while (engine::Time::time() - start < 1.1f) Step();
    // A second that has begun counts as whole: with 58.9 s left the label reads 59.
    EXPECT_EQ(ring->m_timeLabel->text(), "59");

    controller->AddPausePopup();
    const std::string paused = ring->m_timeLabel->text();
    Step(120);
    EXPECT_EQ(ring->m_timeLabel->text(), paused);

    // A time below zero is shown as zero: no negative label, and no needle beyond 90.
    ring->SetTime(-2.f, false);
    EXPECT_EQ(ring->m_timeLabel->text(), "0");
    EXPECT_FLOAT_EQ(ring->m_fillSprite->fillAmount, 0.f);
    EXPECT_FLOAT_EQ(Needle(), 90.f);
}

TEST_F(RoundDisplayTest, AtTimeUpTheRingIsEmptyThoughTheLastFrameOfPlayShowedASecond) {
    RunDownTo(0.5f);
    // With half a second or less left the label still reads 1. The one-second frame that follows
    // passes the end at once, so the 0 has to come with time-up itself.
    ASSERT_EQ(ring->m_timeLabel->text(), "1");
    while (controller->getGameState() == GameState::Playing) Step(1, 1.f);
    EXPECT_EQ(ring->m_timeLabel->text(), "0");
    EXPECT_FLOAT_EQ(ring->m_fillSprite->fillAmount, 0.f);
    EXPECT_FLOAT_EQ(Needle(), 90.f);
}

TEST_F(RoundDisplayTest, CountsEndOnTheLatestTotalAndAResetStartsThemFromZero) {
    Post(JewelController::GAME_COIN_UPDATE_NOTIFICATION, 100);
    Step(6);
    // The second value arrives 0.1 s into the first count. Values are totals, not additions, so
    // the count ends on 250 and not on 350.
    Post(JewelController::GAME_COIN_UPDATE_NOTIFICATION, 250);
    Step(10);
    const int32_t midway = ui->Coin();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 250) << "it counts, it does not jump";
    Step(40);
    EXPECT_EQ(ui->m_coinLabel->text(), "250");

    Post(JewelController::GAME_SCORE_UPDATE_NOTIFICATION, 12345);
    Step(40);
    EXPECT_EQ(ui->m_scoreLabel->text(), "12,345");
    Post(JewelController::GAME_COMBO_UPDATE_NOTIFICATION, 3);
    NotificationCenter::defaultCenter().PostNotification(controller,
                                                         JewelController::GAME_RESET_NOTIFICATION);
    for (auto* label : {ui->m_coinLabel.get(), ui->m_scoreLabel.get(), ui->m_comboLabel.get()})
        EXPECT_EQ(label->text(), "0");
    Post(JewelController::GAME_SCORE_UPDATE_NOTIFICATION, 1000);
    // Three frames are 0.05 s. A count going on from the old 12,345 would be far above 500.
    Step(3);
    EXPECT_LT(ui->Score(), 500) << "the next count starts from 0";
}

TEST_F(RoundDisplayTest, AComboFlashesAndAComboDuringTheFadeFlashesAgain) {
    engine::UIWidget* flash = ui->m_comboFlash.get();
    EXPECT_FLOAT_EQ(flash->alpha(), 0.f);
    Post(JewelController::GAME_COMBO_UPDATE_NOTIFICATION, 2);
    EXPECT_EQ(ui->m_comboLabel->text(), "2");
    Step(140);  // past the top at 1.2 s, most of the way out
    const float fading = flash->alpha();
    Step(5);
    // The flash must be on its way down here, or the next combo would not test the turn.
    ASSERT_LT(flash->alpha(), fading);
    Post(JewelController::GAME_COMBO_UPDATE_NOTIFICATION, 3);
    Step(5);
    EXPECT_GT(flash->alpha(), fading) << "it turned and fades in again";
    Step(300);
    EXPECT_FLOAT_EQ(flash->alpha(), 0.f);
}

TEST_F(RoundDisplayTest, TheTubeGrowsToARiseAndDropsToAFallAtOnce) {
    // 25 fills the gauge, so 5 gives 0.2, and the 10 added later brings it to 15/25, which is 0.6.
    controller->AddFeverEnergy(5);  // 0.2
    Step(30);
    EXPECT_FLOAT_EQ(Height(), 0.2f);
    controller->AddFeverEnergy(10);  // 0.6
    Step(12);                        // 0.2 s of the 0.4 s rise
    EXPECT_GT(Height(), 0.2f);
    EXPECT_LT(Height(), 0.6f);
    Step(20);
    EXPECT_FLOAT_EQ(Height(), 0.6f);
    // The answer posted below counts only while the round is paused, so the popup is opened first.
    controller->AddPausePopup();
    NotificationCenter::defaultCenter().PostNotification(
        nullptr, JewelController::NOTIFICATION_MAIN_GAME_PAUSE_POPUP,
        engine::Table::Make({{"result", engine::Value(true)}}));  // a restart empties the gauge
    // One frame is enough, because a fall is not animated.
    Step();
    EXPECT_FLOAT_EQ(Height(), 0.f);
}

TEST_F(RoundDisplayTest, TheEdgeFlashesInTheLastThreeSecondsAndRestsAfterTheEnd) {
    engine::UISprite* sprite = edge->m_edgeSprite.get();
    RunDownTo(3.03f);
    // RunDownTo stops at the first frame at or below 3.03 s. A frame is about 0.017 s, so some
    // 3.013 s or more is left.
    ASSERT_GT(controller->getRemainTime(), 3.f);
    EXPECT_FALSE(edge->m_flashSequence) << "above three seconds nothing flashes";
    RunDownTo(3.f);
    Step(15);
    ASSERT_TRUE(edge->m_flashSequence);
    EXPECT_GT(sprite->alpha(), 0.1f);
    RunDownTo(0.f);
    Step(3);
    EXPECT_FLOAT_EQ(sprite->alpha(), edge->m_restAlpha);
}

TEST_F(RoundDisplayTest, NothingFlashesInTheTutorialWhateverTheTime) {
    controller->setGameState(GameState::Tutorial);
    // In play, one frame of 58 s would bring a 60 s round into its last three seconds.
    Step(1, 58.f);
    Step(10);
    EXPECT_FALSE(edge->m_flashSequence);
}

TEST_F(RoundDisplayTest, TheFeverPatternMovesOnlyInAFeverAndJumpsToTheClockWhenOneStarts) {
    auto* scroll = engine::FindObjectOfType<UVController>(true);
    ASSERT_NE(scroll, nullptr);
    controller->AddFeverEnergy(25);
    Step(30);
    auto offset = [&] { return scroll->m_renderer->material.mainTextureOffset.y; };
    // The offset is worked out from the clock and not added up from zero, hence the jump at the
    // start.
    EXPECT_FLOAT_EQ(offset(), engine::Time::time() * scroll->m_scrollSpeed);
    NotificationCenter::defaultCenter().PostNotification(controller, JewelController::FEVER_END_NOTIFICATION);
    const float stopped = offset();
    scroll->Update();
    Step(30);
    EXPECT_FLOAT_EQ(offset(), stopped);
}

TEST_F(RoundDisplayTest, OnlyScreensAsWideAsTwoByThreeAreFitted) {
    auto* fit = engine::FindObjectOfType<MainCamera>();
    ASSERT_NE(fit, nullptr);
    // Fit changes the camera in place, so its own size is read before the first call.
    const float own = camera->orthographicSize;
    // 9/16 is 0.5625, narrower than 2/3 (about 0.667), so the size stays.
    fit->Fit(9.f / 16.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, own);
    fit->Fit(2.f / 3.f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 0.8451f * own);
    for (auto& o : fit->m_scaledObjects) EXPECT_FLOAT_EQ(o->transform().localScale().x, 0.752f);
}

}  // namespace
}  // namespace hexfeast::testing
