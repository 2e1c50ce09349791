/*
 * Runs two overlapping halves for each tween switch: the old screen tweens out through the
 * tweener, while a coroutine waits out the delay, activates the new list and tweens its first
 * screen in. The single-screen methods wrap their arguments into lists and end in
 * RedirectListsTweener. The lists for both halves are kept in currentFromScreens and
 * currentToScreens, which must be set before either half starts because both read them later.
 * isBusy is raised when a tween-out begins and cleared by OnTweenOutCompleted.
 */
#include "frame/ui/ScreenDirectorWithTweener.h"

#include <algorithm>

namespace hexfeast {

void ScreenDirectorWithTweener::RedirectTweener(engine::SceneObject* from, engine::SceneObject* to) {
    RedirectListsTweener(ScreenList{from}, ScreenList{to});
}

void ScreenDirectorWithTweener::RedirectCurrentTweener(engine::SceneObject* to) {
    // With no current list the from-list is empty, which leads to the path without a tween-out.
    RedirectListsTweener(currentToScreens ? *currentToScreens : ScreenList{}, ScreenList{to});
}

void ScreenDirectorWithTweener::RedirectTopPanelTweener(engine::SceneObject* to) {
    ScreenList from;
    // Only the first screen of the current list is handed on as the one to leave, unlike
    // RedirectCurrentTweener, which passes the whole list.
    if (currentToScreens && !currentToScreens->empty()) from.push_back(currentToScreens->front());
    RedirectListsTweener(from, ScreenList{to});
}

// Compares first screens only: going from {A, B} to {A, C} counts as already there. An empty list
// on either side never matches.
bool ScreenDirectorWithTweener::AlreadyThere(const ScreenList& toScreens) const {
    return currentToScreens && !currentToScreens->empty() && !toScreens.empty() &&
           toScreens.front().get() == currentToScreens->front().get();
}

void ScreenDirectorWithTweener::BeginTweenIn(const ScreenList& toScreens, bool reverse) {
    // A negative delay is raised to 0, so -0.5 waits no longer than 0 does.
    StartCoroutine(PendingScreenFadeIn(toScreens, reverse, std::max(fadeInDelay, 0.f)),
                   "PendingScreenFadeIn");
}

void ScreenDirectorWithTweener::RedirectListsTweener(const ScreenList& fromScreens,
                                                     const ScreenList& toScreens) {
    // Nothing to tween out: the new screen comes in without a switch that could never end.
    if (fromScreens.empty() || !fromScreens.front()) {
        RedirectListTweenerNoFadeOut(fromScreens, toScreens);
        return;
    }
    if (AlreadyThere(toScreens)) return;
    PushHistory(HISTROY_ACTION_SCREEN_REDIRECT_WITH_TWEENER, fromScreens, toScreens);
    currentFromScreens = fromScreens;
    currentToScreens = toScreens;
    isBusy = true;
    if (ScreenRedirectTweener* tweener = screenTweener.get()) {
        // Subscribed before the fade starts, and removed again in OnTweenOutCompleted, so each
        // switch has its own single subscription.
        tweener->OnFadeOutCompletedDelegate +=
            engine::Callback<>(this, &ScreenDirectorWithTweener::OnTweenOutCompleted);
        tweener->ScreenFadeOut(fromScreens.front().get(), false, -1.f);
    }
    BeginTweenIn(toScreens, false);
}

void ScreenDirectorWithTweener::RedirectListTweenerNoFadeOut(const ScreenList& fromScreens,
                                                             const ScreenList& toScreens) {
    // isBusy is left as it was on this path, since no tween-out will come to clear it.
    if (AlreadyThere(toScreens)) return;
    PushHistory(HISTROY_ACTION_SCREEN_REDIRECT_WITH_TWEENER, fromScreens, toScreens);
    currentFromScreens = fromScreens;
    currentToScreens = toScreens;
    BeginTweenIn(toScreens, false);
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the wait.
engine::Task ScreenDirectorWithTweener::PendingScreenFadeIn(ScreenList toScreens, bool reverse, float delay) {
    co_await engine::WaitForSeconds(delay);
    // A later switch may have replaced the current list meanwhile.
    if (currentToScreens) SetActiveAll(*currentToScreens, true);
    if (ScreenRedirectTweener* tweener = screenTweener.get(); tweener && !toScreens.empty())
        tweener->ScreenFadeIn(toScreens.front().get(), reverse, -1.f);
}

void ScreenDirectorWithTweener::OnTweenOutCompleted() {
    // The old screens stay active until now, since they have to be visible while they tween out.
    if (currentFromScreens) SetActiveAll(*currentFromScreens, false);
    if (ScreenRedirectTweener* tweener = screenTweener.get())
        tweener->OnFadeOutCompletedDelegate -=
            engine::Callback<>(this, &ScreenDirectorWithTweener::OnTweenOutCompleted);
    isBusy = false;
}

void ScreenDirectorWithTweener::ReverseTweener() {
    RemoveHistroyByNoHistroyList();
    // Checked before the pop, because the code after it dereferences both current lists and the
    // first from-screen without a test.
    if (!NewestEntryReversible()) return;
    PopNewestInto();
    isBusy = true;
    if (ScreenRedirectTweener* tweener = screenTweener.get()) {
        tweener->OnFadeOutCompletedDelegate +=
            engine::Callback<>(this, &ScreenDirectorWithTweener::OnTweenOutCompleted);
        tweener->ScreenFadeOut(currentFromScreens->front().get(), true, -1.f);
    }
    BeginTweenIn(*currentToScreens, true);
}

void ScreenDirectorWithTweener::OnClickBackButton() {
    // The order matters: the quit offer is only tried when the back press is not ignored.
    if (BackIgnored() || OfferQuitOnHome()) return;
    if (historyActions.back() == HISTROY_ACTION_SCREEN_REDIRECT)
        Reverse();
    else if (historyActions.back() == HISTROY_ACTION_SCREEN_REDIRECT_WITH_TWEENER)
        ReverseTweener();
}

}  // namespace hexfeast
