#include "engine/render/FramePacer.h"

#include <gtest/gtest.h>

using engine::FramePacer;
using namespace std::chrono;

TEST(FramePacerTest, HoldsTheCadenceAndRestartsWhenFarBehind) {
    FramePacer pacer(50.0);  // 20 ms frames
    FramePacer::Clock::time_point t0{seconds(100)};
    EXPECT_EQ(pacer.NextFrameStart(t0), t0);
    // Done early: wait for the deadline.
    EXPECT_EQ(pacer.NextFrameStart(t0 + milliseconds(5)), t0 + milliseconds(20));
    // Done 5 ms late: start at once, the next deadline keeps the 20 ms grid.
    EXPECT_EQ(pacer.NextFrameStart(t0 + milliseconds(45)), t0 + milliseconds(45));
    EXPECT_EQ(pacer.NextFrameStart(t0 + milliseconds(50)), t0 + milliseconds(60));
    // A long stall: no burst of frames to catch up, the count starts again.
    FramePacer::Clock::time_point late = t0 + milliseconds(500);
    EXPECT_EQ(pacer.NextFrameStart(late), late);
    EXPECT_EQ(pacer.NextFrameStart(late + milliseconds(1)), late + milliseconds(20));
}

TEST(FramePacerTest, UnlimitedRateNeverWaits) {
    FramePacer pacer(0.0);
    FramePacer::Clock::time_point t{seconds(3)};
    EXPECT_EQ(pacer.NextFrameStart(t), t);
    EXPECT_EQ(pacer.NextFrameStart(t), t);
}
