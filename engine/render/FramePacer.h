#pragma once
// Holds a windowed run to its target frame rate: each frame waits until one frame's time
// after the previous one. A frame that ran late starts the count anew rather than rushing
// the following frames to catch up.
#include <chrono>

namespace engine {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // A rate of 0 or less does not wait at all.
    explicit FramePacer(double targetFps = 60.0) { SetTargetFps(targetFps); }
    void SetTargetFps(double fps) { targetFps_ = fps; }
    double targetFps() const { return targetFps_; }

    // When the next frame may start, given that the current one is done at `now`, and
    // remembers it. Pure time keeping, so it can be checked without sleeping.
    Clock::time_point NextFrameStart(Clock::time_point now);
    // Sleeps until the next frame may start; returns the seconds since the previous call.
    double Wait();

  private:
    double targetFps_ = 60.0;
    bool started_ = false;
    Clock::time_point deadline_{};
    Clock::time_point lastWake_{};
};

}  // namespace engine
