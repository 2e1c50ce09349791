/*
 * Runs a screen switch as fade out, swap, fade in. RedirectLists and Reverse fill the current from
 * and to lists, set isBusy and start the fade-out; OnFadeOutCompleted then swaps the screens and
 * lets the fade-in start on a notification, after a delay or at once. The three history vectors
 * are parallel, so each change has to keep them the same length. Update passes the back key on
 * only while isBusy is false.
 */
#include "frame/ui/ScreenDirector.h"

#include <algorithm>

#include "engine/ui/Input.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/QuitPopup.h"
#include "frame/ui/ScreenDirectorHelper.h"

namespace hexfeast {

void ScreenDirector::Awake() {
    historyFrom.clear();
    historyTo.clear();
    historyActions.clear();
    if (!screenFader) screenFader = gameObject()->GetComponentInChildren<ScreenFader>();
}

void ScreenDirector::OnDestroy() {
    NotificationCenter::defaultCenter().RemoveObserver(
        NOTIFICATION_SCREEN_FADE_IN, notificationDelegate(this, &ScreenDirector::OnScreenFadeInNotification));
    screenFader.reset();
    currentFromScreens.reset();
    currentToScreens.reset();
    historyFrom.clear();
    historyTo.clear();
    historyActions.clear();
}

void ScreenDirector::Update() {
    if (engine::Input::backKeyPressed() && !isBusy) OnClickBackButton();
}

void ScreenDirector::SetActiveAll(const ScreenList& screens, bool active) {
    for (const auto& s : screens)
        if (s) s->SetActive(active);
}

void ScreenDirector::PushHistory(const char* action, const ScreenList& fromScreens,
                                 const ScreenList& toScreens) {
    // Copies: the lists a caller passes (a button's, say) may be emptied later.
    historyActions.emplace_back(action);
    historyFrom.push_back(fromScreens);
    historyTo.push_back(toScreens);
}

void ScreenDirector::Redirect(engine::SceneObject* from, engine::SceneObject* to) {
    RedirectLists(ScreenList{from}, ScreenList{to});
}

void ScreenDirector::RedirectList(ScreenDirectorHelper* source) {
    if (source) RedirectLists(source->fromScreens, source->toScreens);
}

void ScreenDirector::RedirectLists(const ScreenList& fromScreens, const ScreenList& toScreens) {
    PushHistory(HISTROY_ACTION_SCREEN_REDIRECT, fromScreens, toScreens);
    currentFromScreens = fromScreens;
    currentToScreens = toScreens;
    isBusy = true;
    isReverse = false;
    if (ScreenFader* fader = screenFader.get()) {
        fader->OnFadeOutCompletedDelegate += engine::Callback<>(this, &ScreenDirector::OnFadeOutCompleted);
        fader->ScreenFadeOut(false, -1.f);
    }
}

void ScreenDirector::OnFadeOutCompleted() {
    // Off comes before on, so a screen that stands in both lists ends up active.
    if (currentFromScreens) SetActiveAll(*currentFromScreens, false);
    if (currentToScreens) SetActiveAll(*currentToScreens, true);
    // Each switch subscribes anew; a callback left in place would run again at the next fade-out.
    if (ScreenFader* fader = screenFader.get())
        fader->OnFadeOutCompletedDelegate -= engine::Callback<>(this, &ScreenDirector::OnFadeOutCompleted);
    // The wait for the notification takes precedence over fadeInDelay. The flag is cleared here,
    // so it holds for one switch only.
    if (waitForFadeInNotification) {
        waitForFadeInNotification = false;
        StartCoroutine(ScreenFadeInTimeout(), "ScreenFadeInTimeout");
        return;
    }
    if (fadeInDelay > 0.f) {
        StartCoroutine(PendingScreenFadeIn(isReverse, fadeInDelay), "PendingScreenFadeIn");
        return;
    }
    FadeInNow();
}

void ScreenDirector::FadeInNow() {
    if (ScreenFader* fader = screenFader.get()) fader->ScreenFadeIn(isReverse, -1.f);
    isBusy = false;
}

// Direction and delay are passed by value, so changing the fields during the wait does not affect
// this fade-in. isBusy stays true until the wait is over, which keeps the back key out.
engine::Task ScreenDirector::PendingScreenFadeIn(bool reverse, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (ScreenFader* fader = screenFader.get()) fader->ScreenFadeIn(reverse, -1.f);
    isBusy = false;
}

void ScreenDirector::SetWaitForNotificationToFadeInOnce() {
    waitForFadeInNotification = true;
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        NOTIFICATION_SCREEN_FADE_IN, notificationDelegate(this, &ScreenDirector::OnScreenFadeInNotification));
}

void ScreenDirector::OnScreenFadeInNotification(const Notification&) {
    // The timeout is stopped by the name it was started under; otherwise it would fade in a second
    // time.
    StopCoroutine("ScreenFadeInTimeout");
    FadeInNow();
}

engine::Task ScreenDirector::ScreenFadeInTimeout() {
    co_await engine::WaitForSeconds(kScreenFadeInTimeout);
    // The notification did not come in time, so its observer is still registered; a late post
    // would start another fade-in.
    NotificationCenter::defaultCenter().RemoveObserver(
        NOTIFICATION_SCREEN_FADE_IN, notificationDelegate(this, &ScreenDirector::OnScreenFadeInNotification));
    FadeInNow();
}

// Merges the two newest entries by dropping the screen between them: A to B followed by B to C
// becomes A to C. That takes the older to-list and the newer from-list, and the older action
// stays. With fewer than two entries there is nothing to merge.
void ScreenDirector::RemoveOneHistroy() {
    const size_t n = historyActions.size();
    if (n < 2) return;
    historyTo.erase(historyTo.begin() + static_cast<std::ptrdiff_t>(n - 2));
    historyFrom.pop_back();
    historyActions.pop_back();
}

void ScreenDirector::RemoveHistroyByNoHistroyList() {
    // Stops at the oldest entry and at an empty from-list.
    while (historyActions.size() >= 2 && !historyFrom.back().empty()) {
        engine::SceneObject* first = historyFrom.back().front().get();
        // Only the first screen of the from-list decides. With B in noHistoryScreens, the entries
        // A to B and B to C shrink to A to C, so going back from C leads to A.
        const bool skip = first && std::any_of(noHistoryScreens.begin(), noHistoryScreens.end(),
                                               [first](const auto& s) { return s.get() == first; });
        if (!skip) break;
        RemoveOneHistroy();
    }
}

bool ScreenDirector::NewestEntryReversible() const {
    return !historyActions.empty() && !historyFrom.back().empty() && !historyTo.back().empty();
}

void ScreenDirector::PopNewestInto() {
    historyActions.pop_back();
    // The sides are swapped: undoing A to B switches B off and A on. Nothing is pushed, so going
    // back shortens the history.
    currentFromScreens = historyTo.back();
    currentToScreens = historyFrom.back();
    historyTo.pop_back();
    historyFrom.pop_back();
}

void ScreenDirector::Reverse() {
    RemoveHistroyByNoHistroyList();
    if (!NewestEntryReversible()) return;
    PopNewestInto();
    isBusy = true;
    isReverse = true;
    if (ScreenFader* fader = screenFader.get()) {
        fader->OnFadeOutCompletedDelegate += engine::Callback<>(this, &ScreenDirector::OnFadeOutCompleted);
        fader->ScreenFadeOut(true, -1.f);
    }
}

bool ScreenDirector::BackIgnored() const {
    for (const auto& blocker : backBlockers)
        if (blocker && blocker->activeInHierarchy()) return true;
    if (PopupManager::AnyInstance() && PopupManager::Instance()->GetToppestPopup()) return true;
    // Callers rely on this check: OfferQuitOnHome and OnClickBackButton call back() on the history
    // without testing for empty.
    return historyActions.empty();
}

bool ScreenDirector::OfferQuitOnHome() {
    // The newest to-list stands for what is on show; home may be any screen in it.
    const ScreenList& newestTo = historyTo.back();
    engine::SceneObject* home = homeScreen.get();
    if (!home ||
        std::none_of(newestTo.begin(), newestTo.end(), [home](const auto& s) { return s.get() == home; }))
        return false;
    PopupManager::Instance()->Add<QuitPopup>();
    if (ButtonEffectSetter* effects = ButtonEffectSetter::Instance()) effects->AddButtonEffectToAllPopup();
    return true;
}

void ScreenDirector::OnClickBackButton() {
    if (BackIgnored() || OfferQuitOnHome()) return;
    // Entries recorded with another action are left untouched here.
    if (historyActions.back() == HISTROY_ACTION_SCREEN_REDIRECT) Reverse();
}

}  // namespace hexfeast
