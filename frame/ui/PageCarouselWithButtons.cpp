/*
 * Moves a scroll view page by page, fades the two buttons in and out at the ends and announces the
 * current page. Button presses and finished drags meet in OnDragFinished, which updates fades and
 * bubble bar and posts the notification. While dragging is set, presses change pendingPageSteps
 * instead, and OnStoppedMoving spends them. A centring request made before the panel exists is
 * remembered and repeated in Start.
 */
#include "frame/ui/PageCarouselWithButtons.h"

#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "frame/NotificationCenter.h"

namespace hexfeast {

PageCarouselWithButtons::PageCarouselWithButtons() {
    DeclareMessage("CenterOnPrevious", &PageCarouselWithButtons::CenterOnPrevious);
    DeclareMessage("CenterOnNext", &PageCarouselWithButtons::CenterOnNext);
}

engine::TweenPtr PageCarouselWithButtons::SetUpButton(engine::UIRect* widget,
                                                      engine::Ref<engine::UIButton>& button,
                                                      void (PageCarouselWithButtons::*move)()) {
    button = widget->gameObject()->GetComponentInChildren<engine::UIButton>(true);
    widget->setAlpha(0.f);
    // The tween's functions hold this reference and test it, so a step after the widget is
    // destroyed does nothing.
    engine::Ref<engine::UIRect> target(widget);
    auto fade = engine::Tween::To<float>([target] { return target ? target->alpha() : 0.f; },
                                         [target](float a) {
                                             if (target) target->setAlpha(a);
                                         },
                                         1.f, 0.2f);
    fade->SetTarget(widget);
    // The same tween is played both ways again and again, so it must survive reaching its end;
    // OnDestroy kills it.
    fade->SetAutoKill(false);
    fade->Pause();
    if (engine::UIButton* b = button.get())
        engine::UIEventDelegate::Add(b->onClick, engine::UIEventDelegate(this, move));
    return fade;
}

void PageCarouselWithButtons::Fade(const engine::TweenPtr& tween, bool in) {
    // A button without a widget has no tween.
    if (!tween) return;
    if (in) {
        tween->PlayForward();
    } else if (tween->IsPlaying() && !tween->IsBackwards() && tween->Elapsed() <= 0.f) {
        // A fade-in asked for in this same frame has not moved yet; backwards would leave it going.
        tween->Pause();
    } else {
        tween->PlayBackwards();
    }
}

void PageCarouselWithButtons::Start() {
    UICenterOnChild::Start();
    const int index = centeredIndex();
    const int children = static_cast<int>(gameObject()->childCount());
    if (engine::UIRect* widget = previousButtonWidget.get()) {
        previousFadeTween = SetUpButton(widget, previousButton, &PageCarouselWithButtons::CenterOnPrevious);
        // -1 means no page is centred, so there is nothing to go back to.
        if (index != 0 && index != -1) Fade(previousFadeTween, true);
    }
    if (engine::UIRect* widget = nextButtonWidget.get()) {
        nextFadeTween = SetUpButton(widget, nextButton, &PageCarouselWithButtons::CenterOnNext);
        // With three pages and index 0, 3 != 1 shows the button. With no pages the index is -1, 0
        // == 0, and it stays hidden.
        if (children != index + 1) Fade(nextFadeTween, true);
    }
    // Repeats the request that CenterOn could not carry out for want of a panel.
    if (engine::SceneObject* page = lastFailCenterOnTransform.get()) {
        CenterOn(&page->transform());
        lastFailCenterOnTransform.reset();
    }
    if (BubbleBar* bar = pageIndicator.get()) {
        bar->gameObject()->SetActive(children > 1);
        bar->count = children;
        bar->initBubbleBar();
        // Read afresh, since the repeated request above may have changed the centred page.
        bar->SetIndex(centeredIndex());
    }
}

void PageCarouselWithButtons::OnDestroy() {
    if (previousFadeTween) previousFadeTween->Kill(false);
    if (nextFadeTween) nextFadeTween->Kill(false);
    previousFadeTween.reset();
    nextFadeTween.reset();
}

// Gives -1 when nothing is centred or the centred object is not a direct child.
int PageCarouselWithButtons::centeredIndex() const {
    engine::SceneObject* centred = centeredObject();
    if (!centred) return -1;
    const auto pages = gameObject()->children();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i] == centred) return static_cast<int>(i);
    return -1;
}

// With three pages, index 2 is the last. On an empty carousel -1 also counts as last, as 0 == -1 +
// 1.
bool PageCarouselWithButtons::isLastChild(int index) const {
    return static_cast<int>(gameObject()->childCount()) == index + 1;
}

void PageCarouselWithButtons::CenterOn(engine::Transform* target) {
    engine::UIScrollView* sv = scrollView();
    engine::UIPanel* panel = sv ? sv->panel() : nullptr;
    if (!panel) {
        lastFailCenterOnTransform = target ? target->gameObject() : nullptr;
        return;
    }
    const auto corners = panel->worldCorners();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the middle of the panel: (0,
    // 0) and (4, 2) give (2, 1).
    UICenterOnChild::CenterOn(target, (corners[0] + corners[2]) * 0.5f);
}

void PageCarouselWithButtons::OnDragStarted() {
    // Stays set past OnDragFinished until OnStoppedMoving, so presses while the view is still
    // gliding are counted too.
    dragging = true;
    // Steps left from an earlier drag that was interrupted are dropped.
    pendingPageSteps = 0;
    Fade(previousFadeTween, false);
    Fade(nextFadeTween, false);
}

void PageCarouselWithButtons::OnDragFinished() {
    if (previousButton && nextButton) {
        previousButton->gameObject()->SetActive(true);
        nextButton->gameObject()->SetActive(true);
    }
    const int index = centeredIndex();
    const int children = static_cast<int>(gameObject()->childCount());
    // Only the fades depend on the component being enabled; the bubble bar and the notification
    // follow in either case.
    if (enabled()) {
        if (previousButtonWidget) Fade(previousFadeTween, index != 0 && index != -1);
        // Hidden on the last page and when none is centred: with four pages and index 3, 3 + 1 ==
        // 4 fades it out.
        if (nextButtonWidget) Fade(nextFadeTween, !(index + 1 == children || index == -1));
    }
    if (BubbleBar* bar = pageIndicator.get()) bar->SetIndex(index);
    // Any carousel's page change reaches every listener; they do not look at the sender.
    NotificationCenter::defaultCenter().PostNotification(
        this, NOTIFICATION_ON_DRAG_FINISH,
        engine::Table::Make({{"index", index}, {"isLastChild", isLastChild(index)}}));
}

void PageCarouselWithButtons::CenterOnPrevious() {
    if (dragging) {
        --pendingPageSteps;
        return;
    }
    const int i = centeredIndex();
    // The first page is a stop; there is no wrapping round.
    if (i == -1 || i == 0) return;
    CenterOn(&gameObject()->GetChild(static_cast<size_t>(i - 1))->transform());
    // Gives a button move the same fades, bubble bar update and notification as a drag.
    OnDragFinished();
}

void PageCarouselWithButtons::CenterOnNext() {
    if (dragging) {
        ++pendingPageSteps;
        return;
    }
    const int i = centeredIndex();
    if (i == -1 || i + 1 == static_cast<int>(gameObject()->childCount())) return;
    CenterOn(&gameObject()->GetChild(static_cast<size_t>(i + 1))->transform());
    OnDragFinished();
}

void PageCarouselWithButtons::OnStoppedMoving() {
    // Must come before the loops: with the flag still set, each call would change the counter by
    // the amount the loop takes back, and the loop would never end.
    dragging = false;
    // Opposite presses have already cancelled out: two Next and one Previous leave 1, so one page
    // forward. Steps beyond the first or last page are spent without effect.
    for (; pendingPageSteps < 0; ++pendingPageSteps) CenterOnPrevious();
    for (; pendingPageSteps > 0; --pendingPageSteps) CenterOnNext();
}

}  // namespace hexfeast
