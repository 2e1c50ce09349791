#pragma once
// What the skeleton components that act on an animation's completion share: while enabled, a
// completion listener on the skeleton's animation state (the configured skeleton, else the own
// one). When the state does not exist yet, one retry after the next fixed step.
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace hexfeast {

class SkeletonCompletionHook : public engine::Component {
  public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

    virtual void IsCompleteAnyAnimation(engine::TrackEntry* entry) = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    engine::Task TryToAddCompleteEventAgain();
    void AddListener();
    void RemoveListener();
    engine::AnimationState* State() const;

  private:
    engine::Callback<engine::TrackEntry*> listener_{this, &SkeletonCompletionHook::IsCompleteAnyAnimation};
};

}  // namespace hexfeast
