/*
 * Plays a component's effect by moving a linear factor between 0 and 1 and passing its eased value
 * to Apply. Play builds the inner tween when needed and starts it from the current factor, so a
 * change of direction continues from where the effect stands.
 */
#include "engine/tween/InterfaceTween.h"

#include <algorithm>

namespace engine {

// The inner tween is left out because its callbacks capture the source's `this`; the factor and
// direction are not taken over either.
InterfaceTween::InterfaceTween(const InterfaceTween& other)
    : Component(other),
      duration(other.duration),
      ease(other.ease),
      ignoreTimeScale(other.ignoreTimeScale),
      onFinished(other.onFinished) {}

InterfaceTween& InterfaceTween::operator=(const InterfaceTween& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    duration = other.duration;
    ease = other.ease;
    ignoreTimeScale = other.ignoreTimeScale;
    onFinished = other.onFinished;
    return *this;
}

bool InterfaceTween::isPlaying() const {
    return tween_ && tween_->IsPlaying();
}

void InterfaceTween::EnsureTween() {
    if (!tween_ || !tween_->IsActive()) {
        tween_ =
            Tween::To<float>([this] { return factor_; }, [this](float f) { SetFactor(f); }, 1.f, duration);
        // Without auto-kill the finished tween can be played again, in either direction.
        tween_->SetEase(Ease::Linear).SetAutoKill(false).SetTarget(this).SetUnscaledTime(ignoreTimeScale);
        tween_->OnComplete([this] { OnTweenComplete(); });
        tween_->Pause();
    }
    // The factor runs 0..1 linearly; the configured ease shapes what Apply is shown.
    tween_->ChangeValues(0.f, 1.f, duration);
}

void InterfaceTween::Play(bool forward) {
    direction_ = forward ? TweenDirection::Forward : TweenDirection::Reverse;
    EnsureTween();
    // Lines the tween up with the factor: 0.25 of a 2 second duration starts at 0.5.
    tween_->Goto(factor_ * duration, false);
    if (forward)
        tween_->PlayForward();
    else
        tween_->PlayBackwards();
}

void InterfaceTween::ResetToBeginning(TweenDirection dir) {
    if (tween_) tween_->Pause();
    // Also stores the factor, so the next Play starts from this end.
    Sample(dir == TweenDirection::Forward ? 0.f : 1.f);
}

void InterfaceTween::Sample(float factor) {
    factor_ = std::clamp(factor, 0.f, 1.f);
    Apply(EaseValue(ease, factor_));
}

void InterfaceTween::SetFactor(float f) {
    factor_ = std::clamp(f, 0.f, 1.f);
    Apply(EaseValue(ease, factor_));
}

void InterfaceTween::OnTweenComplete() {
    onFinished.Invoke(this);
}

void InterfaceTween::OnDestroy() {
    // The callbacks hold `this`, so the tween must not outlive the component.
    if (tween_) tween_->Kill();
    tween_.reset();
}

}  // namespace engine
