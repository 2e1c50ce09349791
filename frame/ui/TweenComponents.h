#pragma once
// The show and hide animation of an interface object: each preset is a local move of the own
// object, plus an optional alpha fade of a toolkit rect and an optional scale of a transform.
// The tweens are built once (init) and kept paused; everything else replays them. Enabling the
// component restarts the show preset.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/geometry/Vector.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"

namespace hexfeast {

class TweenComponents : public engine::Copyable<TweenComponents> {
  public:
    // Show preset.
    engine::Vec3 defaultPosition{0.f, 0.f, 0.f};
    engine::Vec3 moveTo{0.f, 0.f, 0.f};
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Unset;
    int loops = 0;
    engine::LoopType loopType = engine::LoopType::Restart;
    float delay = 0.f;
    bool isRelative = false;
    bool isDefaultPositionRelative = false;
    engine::AlphaTargetRef alphaTarget;
    float alphaFrom = 0.f;
    float alphaTo = 1.f;
    float alphaDuration = 0.5f;
    engine::Ref<engine::SceneObject> scaleTarget;  // the transform of this object
    engine::Vec3 scaleFrom{0.f, 0.f, 0.f};
    engine::Vec3 scaleTo{1.f, 1.f, 1.f};
    float scaleDuration = 0.5f;

    // Hide preset.
    bool haveFadeOutTween = false;
    engine::Vec3 fadeOutMoveTo{0.f, 0.f, 0.f};
    float fadeOutDuration = 0.5f;
    engine::Ease fadeOutEase = engine::Ease::Unset;
    int fadeOutLoops = 0;
    engine::LoopType fadeOutLoopType = engine::LoopType::Restart;
    float fadeOutDelay = 0.f;
    bool fadeOutIsRelative = false;
    engine::AlphaTargetRef fadeOutAlphaTarget;
    float fadeOutAlphaFrom = 1.f;
    float fadeOutAlphaTo = 0.f;
    float fadeOutAlphaDuration = 0.5f;
    engine::Ref<engine::SceneObject> fadeOutScaleTarget;
    engine::Vec3 fadeOutScaleFrom{1.f, 1.f, 1.f};
    engine::Vec3 fadeOutScaleTo{0.f, 0.f, 0.f};
    float fadeOutScaleDuration = 0.5f;

    // Builds the tweens of both presets, killing those of an earlier init.
    virtual void init();

    void Restart();
    void PlayForward();
    void PlayBackward();
    void Rewind();
    void Restart_2();
    void PlayForward_2();
    void PlayBackward_2();
    void Rewind_2();
    // Plays the closing animation; returns the tween whose end stands for its end.
    engine::TweenPtr Disable();
    void setDuration(float value);

    engine::WaitUntil WaitForCompletion() const;
    engine::WaitUntil WaitForCompletion_2() const;
    engine::WaitUntil WaitForCurrentTweenCompletion() const;
    engine::WaitUntil WaitForRewind() const;
    engine::WaitUntil WaitForRewind_2() const;
    engine::WaitUntil WaitForCurrentTweenRewind() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The built tweens (read by tests and derived presets).
    const engine::TweenHandle<engine::Tweener<engine::Vec3>>& moveTweenHandle() const { return moveTween; }
    const engine::TweenHandle<engine::Tweener<float>>& alphaTweenHandle() const { return alphaTween; }
    const engine::TweenHandle<engine::Tweener<engine::Vec3>>& scaleTweenHandle() const { return scaleTween; }
    const engine::TweenHandle<engine::Tweener<engine::Vec3>>& fadeOutMoveTweenHandle() const {
        return fadeOutMoveTween;
    }
    const engine::TweenHandle<engine::Tweener<float>>& fadeOutAlphaTweenHandle() const {
        return fadeOutAlphaTween;
    }
    const engine::TweenHandle<engine::Tweener<engine::Vec3>>& fadeOutScaleTweenHandle() const {
        return fadeOutScaleTween;
    }
    bool currentIsShow() const { return currentTween == moveTween; }

  protected:
    // Kills every built tween without completing and clears the handles.
    void KillTweens();
    // The tween that stands for the show (or hide) preset: the shorter of alpha and scale.
    engine::TweenPtr ShowRepresentative() const;
    engine::TweenPtr HideRepresentative() const;

    engine::TweenHandle<engine::Tweener<engine::Vec3>> moveTween;
    engine::TweenHandle<engine::Tweener<float>> alphaTween;
    engine::TweenHandle<engine::Tweener<engine::Vec3>> scaleTween;
    engine::TweenHandle<engine::Tweener<engine::Vec3>> fadeOutMoveTween;
    engine::TweenHandle<engine::Tweener<float>> fadeOutAlphaTween;
    engine::TweenHandle<engine::Tweener<engine::Vec3>> fadeOutScaleTween;

  private:
    engine::TweenPtr PlayShowAlpha(bool restart);
    engine::TweenPtr PlayShowScale(bool restart);
    engine::TweenPtr ReverseShowAlpha(bool setOnly);
    engine::TweenPtr ReverseShowScale(bool setOnly);
    engine::TweenPtr PlayHideAlpha(bool restart);
    engine::TweenPtr PlayHideScale(bool restart);
    engine::TweenPtr ReverseHideAlpha(bool setOnly);
    engine::TweenPtr ReverseHideScale(bool setOnly);

    engine::TweenHandle<engine::Tweener<engine::Vec3>> currentTween;
};

}  // namespace hexfeast
