/*
 * Keeps one completion listener on the skeleton's animation state between enabling and disabling,
 * and leaves the reaction to the derived class through IsCompleteAnyAnimation. The state is
 * fetched anew on each use, since it may still be null when the component is enabled.
 */
#include "profile/SkeletonCompletionHook.h"

#include "engine/core/SceneObject.h"

namespace hexfeast {

engine::AnimationState* SkeletonCompletionHook::State() const {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    return s ? s->state() : nullptr;
}

void SkeletonCompletionHook::AddListener() {
    if (engine::AnimationState* state = State()) {
        // Removing first keeps a single subscription however often this runs.
        state->complete -= listener_;
        state->complete += listener_;
    }
}

void SkeletonCompletionHook::RemoveListener() {
    if (engine::AnimationState* state = State()) state->complete -= listener_;
}

void SkeletonCompletionHook::OnEnable() {
    if (!skeletonAnimation) skeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
    if (!skeletonAnimation) return;
    if (!State())
        StartCoroutine(TryToAddCompleteEventAgain(), "TryToAddCompleteEventAgain");
    else
        AddListener();
}

engine::Task SkeletonCompletionHook::TryToAddCompleteEventAgain() {
    // If the state is still null after this wait, AddListener does nothing and the next attempt
    // comes with the next enabling.
    co_await engine::WaitForFixedUpdate();
    AddListener();
}

void SkeletonCompletionHook::OnDisable() {
    RemoveListener();
}

}  // namespace hexfeast
