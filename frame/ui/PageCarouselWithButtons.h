#pragma once
// A paged scroller: the pages are the children of the content object this component sits on; a
// drag or the previous and next buttons move between them, a bubble bar marks the current page,
// and every page change is posted as "NOTIFICATION_ON_DRAG_FINISH" with "index" and "isLastChild".
// Button presses during a drag are counted and spent when the scroll view stops.
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIRect.h"
#include "frame/ui/BubbleBar.h"

namespace hexfeast {

class PageCarouselWithButtons : public engine::UICenterOnChild {
  public:
    static constexpr const char* NOTIFICATION_ON_DRAG_FINISH = "NOTIFICATION_ON_DRAG_FINISH";

    engine::Ref<engine::UIButton> previousButton;
    engine::Ref<engine::UIRect> previousButtonWidget;
    engine::Ref<engine::UIButton> nextButton;
    engine::Ref<engine::UIRect> nextButtonWidget;
    engine::Ref<BubbleBar> pageIndicator;
    engine::Ref<engine::SceneObject> lastFailCenterOnTransform;
    bool dragging = false;
    int pendingPageSteps = 0;

    PageCarouselWithButtons();
    void CenterOnPrevious();
    void CenterOnNext();
    void CenterOn(engine::Transform* target) override;
    int centeredIndex() const;
    bool isLastChild(int index) const;

    void OnDragStarted() override;
    void OnDragFinished() override;
    void OnMomentumMove() override {}
    void OnStoppedMoving() override;

    void Start() override;
    void OnDestroy() override;

  private:
    // Finds the button, hides the widget and builds its paused 0.2 s fade; the button's clicks
    // move the carousel.
    engine::TweenPtr SetUpButton(engine::UIRect* widget, engine::Ref<engine::UIButton>& button,
                                 void (PageCarouselWithButtons::*move)());
    static void Fade(const engine::TweenPtr& tween, bool in);

    engine::TweenPtr previousFadeTween;
    engine::TweenPtr nextFadeTween;
};

}  // namespace hexfeast
