#pragma once
// Scales a target (its own object by default) up while pressed and back when released, through a
// scale tween.
#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIButtonScale : public Copyable<UIButtonScale>, public UIEventReceiver {
  public:
    Ref<SceneObject> tweenTarget;
    Vec3 pressed{1.05f, 1.05f, 1.05f};
    float duration = 0.2f;

    void Awake() override;
    void OnDisable() override;
    void OnPress(bool isPressed) override;
    void OnDestroy() override;

  private:
    SceneObject* target() const;
    void ScaleTo(Vec3 scale, float seconds);

    Vec3 baseScale_{1.f, 1.f, 1.f};
    bool baseKnown_ = false;
    TweenHandle<Tweener<Vec3>> tween_;
};

}  // namespace engine
