#pragma once
// The skeleton's transparency follows a reference widget (the smaller of two when a page is
// set), so the skeleton fades with the panel that holds it. Without a reference widget, a fade
// from the skeleton's alpha to 1 plays each time the reference object becomes active and is
// rewound when it goes inactive.
#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"

namespace hexfeast {

class SkeletonInitAlpha : public engine::Component {
  public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::SceneObject> refenceObject;
    engine::Ref<engine::UIRect> refenceWidget;
    engine::Ref<engine::UIRect> refencePage;
    engine::TweenPtr t;
    float duration = 0.15f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The reference object's activity in the previous frame (none before the first).
    std::optional<bool> wasActive_;
};

}  // namespace hexfeast
