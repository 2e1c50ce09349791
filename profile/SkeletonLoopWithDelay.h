#pragma once
// A one-shot animation replayed again and again, with a random pause (uniform in
// [minDelay, maxDelay]) before each replay, while the component is enabled.
#include <string>

#include "profile/SkeletonCompletionHook.h"

namespace hexfeast {

class SkeletonLoopWithDelay : public SkeletonCompletionHook {
  public:
    std::string loopAnimationName;
    float minDelay = 0.4f;
    float maxDelay = 1.0f;

    void IsCompleteAnyAnimation(engine::TrackEntry* entry) override;

  private:
    engine::Task PlayLoopAnimationWithDelay();
};

}  // namespace hexfeast
