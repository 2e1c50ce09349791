/*
 * When an animation completes, starts a coroutine that waits a random pause and then plays
 * loopAnimationName once on track 0. With minDelay at or above maxDelay, the pause is exactly
 * minDelay.
 */
#include "profile/SkeletonLoopWithDelay.h"

#include <cmath>
#include <random>

namespace hexfeast {

void SkeletonLoopWithDelay::IsCompleteAnyAnimation(engine::TrackEntry*) {
    StartCoroutine(PlayLoopAnimationWithDelay(), "PlayLoopAnimationWithDelay");
}

engine::Task SkeletonLoopWithDelay::PlayLoopAnimationWithDelay() {
    // One generator, seeded on first use, serves all instances.
    static std::mt19937 random{std::random_device{}()};
    // Both ends can come out: the pause is drawn on the closed interval.
    const float pause = minDelay >= maxDelay
                            ? minDelay
                            : std::uniform_real_distribution<float>(
                                  minDelay, std::nextafter(maxDelay, maxDelay + 1.f))(random);
    co_await engine::WaitForSeconds(pause);
    // State() is read after the wait, so a state gone by then skips the replay.
    if (engine::AnimationState* state = State()) state->SetAnimation(0, loopAnimationName, false);
}

}  // namespace hexfeast
