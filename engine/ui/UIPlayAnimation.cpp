/*
 * Turns clicks and presses into plays of one clip and acts when that clip ends. The event handlers
 * check the trigger and call Play, which finds the animation, activates it if allowed, settles the
 * direction and then starts or reverses the clip. The animation reports back to Finished, which
 * runs the finish list before any deactivation.
 */
#include "engine/ui/UIPlayAnimation.h"

#include "engine/core/SceneObject.h"

namespace engine {

void UIPlayAnimation::Play(bool forward) {
    ClipAnimation* anim = target ? target.get() : GetComponent<ClipAnimation>();
    if (!anim || !anim->gameObject()) return;
    SceneObject* o = anim->gameObject();
    if (!o->activeInHierarchy()) {
        if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
        o->SetActive(true);
    }
    // Subscribed once, at the first play that gets this far; adding again on later plays would run
    // the finish list several times per ending.
    if (!bound_) {
        bound_ = true;
        anim->onFinished += Callback<const std::string&>(this, &UIPlayAnimation::Finished);
    }
    // Toggle reverses the last direction if this clip is playing or current, else keeps the
    // argument. Otherwise equality decides: Reverse with a release is false == false, so it plays
    // forward.
    if (playDirection == Direction::Toggle) {
        if (anim->IsPlaying(clipName))
            forward = !anim->forward();
        else if (anim->currentClip() == clipName)
            forward = !anim->forward();
    } else {
        // A release (forward false) plays the other way.
        forward = (playDirection == Direction::Forward) == forward;
    }
    // A running clip is turned round where it is; with resetOnPlay it goes through Play again.
    if (anim->IsPlaying(clipName) && !resetOnPlay) {
        if (anim->forward() != forward) anim->Reverse();
        return;
    }
    anim->Play(clipName, forward);
}

void UIPlayAnimation::OnClick() {
    if (trigger == Trigger::OnClick) Play(true);
}

void UIPlayAnimation::OnPress(bool pressed) {
    // OnPress reacts to both edges and passes false on release; OnPressTrue and OnRelease react to
    // one edge and pass true.
    if ((trigger == Trigger::OnPress) || (trigger == Trigger::OnPressTrue && pressed) ||
        (trigger == Trigger::OnRelease && !pressed))
        Play(trigger != Trigger::OnPress || pressed);
}

void UIPlayAnimation::Finished(const std::string& clip) {
    if (clip != clipName) return;
    ClipAnimation* anim = target ? target.get() : GetComponent<ClipAnimation>();
    // Read before the callbacks run, as one of them may start the clip the other way.
    const bool forward = anim && anim->forward();
    UIEventDelegate::Execute(onFinished);
    if (!anim) return;
    if ((disableWhenFinished == DisableCondition::DisableAfterForward && forward) ||
        (disableWhenFinished == DisableCondition::DisableAfterReverse && !forward))
        anim->gameObject()->SetActive(false);
}

}  // namespace engine
