#include <gtest/gtest.h>

#include "game/DragManager.h"
#include "tests/game/BoardFixture.h"

namespace hexfeast::testing {
namespace {

class DragTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        LoadGame();
        Paint(kOneColourBoard);
        drag = engine::FindObjectOfType<DragManager>();
        ASSERT_NE(drag, nullptr);
    }
    DragManager* drag = nullptr;
};

TEST_F(DragTest, TheFirstFingerIsTrackedButTheJewelIsTheOneUnderTouchZero) {
    engine::Input::QueuePointerDown(ScreenOf({0, 0}), 3);
    Step();
    engine::Input::QueuePointerDown(ScreenOf({5, 5}), 4);
    Step();
    EXPECT_EQ(drag->fingerId(), 3);
    // Finger 3 is first in the list and moves up the column; finger 4 rests.
    engine::Input::QueuePointerMove(ScreenOf({0, 1}), 3);
    Step();
    engine::Input::QueuePointerMove(ScreenOf({0, 2}), 3);
    Step();
    ASSERT_NE(controller->currentSwipe(), nullptr);
    EXPECT_EQ(controller->currentSwipe()->GetCount(), 3);
    // The tracked finger lifts: the swipe ends though finger 4 stays down.
    engine::Input::QueuePointerUp(ScreenOf({0, 2}), 3);
    Step();
    EXPECT_EQ(controller->currentSwipe(), nullptr);
    EXPECT_FALSE(drag->isTracking());
    Step(3);
    EXPECT_EQ(controller->getScore(), 720);
    // Finger 4 is tracked from now on but reports no drags: dragging was cleared.
    engine::Input::QueuePointerMove(ScreenOf({5, 4}), 4);
    Step();
    EXPECT_EQ(drag->fingerId(), 4);
    EXPECT_FALSE(drag->isDragging());
    EXPECT_EQ(controller->currentSwipe(), nullptr);
}

TEST_F(DragTest, ATrackedFingerMissingFromTheListEndsTheSwipe) {
    engine::Input::QueuePointerDown(ScreenOf({0, 0}), 0);
    Step();
    engine::Input::QueuePointerMove(ScreenOf({0, 1}), 0);
    Step();
    engine::Input::QueuePointerDown(ScreenOf({4, 4}), 1);
    Step();
    // The frame in which finger 0 ended passes without the touch step.
    drag->setEnabled(false);
    engine::Input::QueuePointerUp(ScreenOf({0, 1}), 0);
    Step(2);
    drag->setEnabled(true);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    ASSERT_NE(controller->currentSwipe(), nullptr);
    Step();
    EXPECT_EQ(controller->currentSwipe(), nullptr);  // a chain of two is dropped
    EXPECT_FALSE(drag->isTracking());
    EXPECT_EQ(J(0, 0)->getState(), JewelState::Normal);
    EXPECT_EQ(J(0, 1)->getState(), JewelState::Normal);
}

TEST_F(DragTest, ACancelledTouchEndsTheSwipeLikeALift) {
    engine::Input::QueuePointerDown(ScreenOf({2, 0}), 0);
    Step();
    engine::Input::QueuePointerMove(ScreenOf({2, 1}), 0);
    Step();
    engine::Input::QueuePointerMove(ScreenOf({2, 2}), 0);
    Step();
    engine::Input::QueuePointerCancel(0);
    Step(3);
    EXPECT_EQ(controller->getScore(), 720);
    EXPECT_FALSE(drag->isTracking());
}

}  // namespace
}  // namespace hexfeast::testing
