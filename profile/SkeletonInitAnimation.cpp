/*
 * Takes its listener off before looping the idle animation, so later completions cannot start it
 * again.
 */
#include "profile/SkeletonInitAnimation.h"

namespace hexfeast {

void SkeletonInitAnimation::IsCompleteAnyAnimation(engine::TrackEntry*) {
    RemoveListener();
    if (engine::AnimationState* state = State()) state->SetAnimation(0, idleAnimationName, true);
}

}  // namespace hexfeast
