#include "engine/render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::Clock::time_point FramePacer::NextFrameStart(Clock::time_point now) {
    if (targetFps_ <= 0.0) return now;
    auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps_));
    if (!started_ || now > deadline_ + period) {
        // The first frame, or more than a whole frame late: count from now.
        started_ = true;
        deadline_ = now + period;
        return now;
    }
    // Early frames wait for the deadline; a little late ones start at once and keep the
    // cadence, so the next one waits less.
    Clock::time_point start = std::max(now, deadline_);
    deadline_ += period;
    return start;
}

double FramePacer::Wait() {
    Clock::time_point start = NextFrameStart(Clock::now());
    std::this_thread::sleep_until(start);
    Clock::time_point woke = Clock::now();
    double dt =
        lastWake_ == Clock::time_point{} ? 0.0 : std::chrono::duration<double>(woke - lastWake_).count();
    lastWake_ = woke;
    return dt;
}

}  // namespace engine
