#pragma once
// Plays a clip of a ClipAnimation when its object is clicked or pressed: forward, in reverse, or
// toggling the direction each time; optionally activating the target first and deactivating it
// when the clip ends in a chosen direction.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/ClipAnimation.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIPlayAnimation : public Copyable<UIPlayAnimation>, public UIEventReceiver {
  public:
    enum class Trigger { OnClick, OnPress, OnRelease, OnPressTrue };
    enum class Direction { Reverse, Toggle, Forward };
    enum class EnableCondition { DoNothing, EnableThenPlay };
    enum class DisableCondition { DoNotDisable, DisableAfterForward, DisableAfterReverse };

    Ref<ClipAnimation> target;
    std::string clipName;
    Trigger trigger = Trigger::OnClick;
    Direction playDirection = Direction::Forward;
    bool resetOnPlay = false;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    UIEventDelegate::List onFinished;

    // Plays as a trigger would: `forward` false plays against playDirection (a release after a
    // press); with Toggle it picks the direction of the first play only.
    void Play(bool forward);

    void OnClick() override;
    void OnPress(bool pressed) override;

  private:
    void Finished(const std::string& clip);
    bool bound_ = false;
};

}  // namespace engine
