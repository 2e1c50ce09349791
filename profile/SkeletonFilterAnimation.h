#pragma once
// The object pops in (scales up from zero to its own size) while a reference widget is fully
// opaque and shrinks away while it is not; without a reference widget it pops in each time the
// reference object becomes active and is reset to zero when it goes inactive.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"

namespace hexfeast {

class SkeletonFilterAnimation : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> refenceObject;
    float scaleDuration = 0.1f;
    float scaleDelay = 0.f;
    engine::Ref<engine::UIRect> refenceWidget;
    float originalScaleX = 1.f, originalScaleY = 1.f;
    engine::TweenPtr scaleXTween, scaleYTween;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::optional<bool> wasActive_;
};

}  // namespace hexfeast
