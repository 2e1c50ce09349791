#pragma once
// After the skeleton's first animation completes, it switches once to a looping idle animation;
// the switch is armed again on every enabling.
#include <string>

#include "profile/SkeletonCompletionHook.h"

namespace hexfeast {

class SkeletonInitAnimation : public SkeletonCompletionHook {
  public:
    std::string idleAnimationName;

    void IsCompleteAnyAnimation(engine::TrackEntry* entry) override;
};

}  // namespace hexfeast
