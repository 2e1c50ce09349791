#pragma once
// Shows a dessert from its content packs and eats it one short animation per tap: the start
// animations ("S_n"), then the eating ones ("E_n"), then the finish ones ("F_n"), each group in
// the order of its numbers. The mascot slots show after their step; a dessert eaten before may be
// skipped to its end; the end of the last finish animation is reported to the eating screen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UIEventReceiver.h"
#include "frame/Notification.h"
#include "profile/DessertData.h"

namespace hexfeast {

class EatDessertController;
class GetMascotInDessert;

class SkeletonDessertController : public engine::Component, public engine::UIEventReceiver {
  public:
    static constexpr const char* MascotCatchEffectPath = "Prefabs/Dessert/MascotCatchEffect";
    static constexpr const char* EatSound = "Sound/sfx/fx_eat";
    static constexpr float EatSoundDelay = 0.5f;

    // Set in the screen's configuration (absent on the reveal screen).
    engine::Ref<EatDessertController> eatDessertController;
    engine::Ref<engine::SkeletonAnimation> dessertSkeleton;
    engine::Ref<GetMascotInDessert> mascotInDessert;
    // A step request is ignored while track 0 plays.
    bool waitForIdle = true;
    std::vector<const engine::SkeletonAnimationData*> allAnimations;
    std::vector<const engine::SkeletonAnimationData*> startAnimations, eatAnimations, finishAnimations;
    int32_t stepIndex = -1;
    float skeletonScale = 100.f;
    int32_t dessertSortingOrder = 2;
    int32_t mascotSortingOrder = 3;
    // A skip confirmation is open, or no dessert is set: no new skip is offered.
    bool skipPending = true;
    bool initialised = false;

    // Builds the dessert with its mascot slots and plays its first start animation. Null, logged,
    // when a pack or template is missing.
    GetMascotInDessert* SetDessert(const DessertData& dessertData);
    // The dessert is tapped.
    void OnClick() override;
    void PlayNextDessertAnimation();
    void OnClickSkipButton();
    void OnConfirmSkipEatDessertPopupCallback(const Notification& notification);
    // -1, 0 or 1 by the numbers after the names' first underscores (S_9 before S_10).
    static int CompareAnimation(const engine::SkeletonAnimationData* a,
                                const engine::SkeletonAnimationData* b);
    void SetEatPosition(const std::string& dessertId, engine::SceneObject* object);

    // The animation of a step: start, then eat, then finish groups; beyond them the first start.
    const engine::SkeletonAnimationData* StepAnimation(int32_t step) const;
    const engine::SkeletonAnimationData* LastFinishAnimation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnDessertAnimationComplete(engine::TrackEntry* entry);
    void SkipToLastAnimation();
    void ListenToSkip(bool on);
    engine::AnimationState* State() const;
    void ClearAnimations();

    engine::Callback<engine::TrackEntry*> completeListener_{
        this, &SkeletonDessertController::OnDessertAnimationComplete};
};

}  // namespace hexfeast
