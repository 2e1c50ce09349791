#pragma once
// Base of the interface toolkit's tween components (colour tweens of buttons and the like): a
// factor from 0 to 1 driven forward or in reverse over `duration` seconds, handed to Apply.
// Playing toward the end the factor already rests at does nothing, as for any tween.
// `onFinished` runs when a play ends in either direction; scenes bind actions to it that look at
// `direction()` (deactivate when played forward, destroy when played in reverse, ...).
//
// Derived components copy their settings through Copyable<Derived, InterfaceTween>; the running
// tween is never copied.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"

namespace engine {

enum class TweenDirection { Forward, Reverse };

class InterfaceTween : public Component {
  public:
    // Settings.
    float duration = 1.f;
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = true;
    Event<InterfaceTween*> onFinished;

    InterfaceTween() = default;
    InterfaceTween(const InterfaceTween& other);
    InterfaceTween& operator=(const InterfaceTween& other);

    TweenDirection direction() const { return direction_; }
    float tweenFactor() const { return factor_; }
    bool isPlaying() const;

    // Plays from the current factor toward 1 (forward) or 0 (reverse).
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Stops and shows the start of the given direction (factor 0 forward, 1 reverse).
    void ResetToBeginning(TweenDirection direction = TweenDirection::Forward);
    // Shows the factor at once, without playing.
    void Sample(float factor);

    void OnDestroy() override;

  protected:
    // Shows the tween at the eased factor (0..1; elastic and back eases overshoot).
    virtual void Apply(float factor) = 0;

  private:
    void EnsureTween();
    void OnTweenComplete();
    void SetFactor(float f);

    TweenDirection direction_ = TweenDirection::Forward;
    float factor_ = 0.f;
    TweenHandle<Tweener<float>> tween_;
};

}  // namespace engine
