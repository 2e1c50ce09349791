/*
 * Swaps a looping idle figure for a one-shot action and back again by switching child objects on
 * and off. PlayAction hides idle and starts an action; the action's complete event leads to
 * OnActionComplete, which hides the action and shows idle again. The idle object's active flag is
 * the state of this exchange: active means free for an action, inactive means one is running.
 * Fever changes the time scale of the idle animation alone, so actions keep their own speed.
 */
#include "game/InGameMascot.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/ClipAnimation.h"
#include "frame/NotificationCenter.h"
#include "game/JewelController.h"

namespace hexfeast {

namespace {
// Built the same way for adding and for removing, so that -= is given the same object and method
// as +=.
engine::Callback<engine::TrackEntry*> CompleteHandler(InGameMascot* mascot) {
    return engine::Callback<engine::TrackEntry*>(mascot, &InGameMascot::OnActionComplete);
}
}  // namespace

void InGameMascot::Awake() {
    if (engine::SceneObject* idle = gameObject()->Find(kIdle))
        m_idle = idle->GetComponent<engine::SkeletonAnimation>();
    auto& center = NotificationCenter::defaultCenter();
    center.RegisterObserver(JewelController::FEVER_START_NOTIFICATION,
                            notificationDelegate(this, &InGameMascot::OnFeverStart));
    center.RegisterObserver(JewelController::FEVER_END_NOTIFICATION,
                            notificationDelegate(this, &InGameMascot::OnFeverEnd));
}

std::vector<engine::SkeletonAnimation*> InGameMascot::Actions() const {
    std::vector<engine::SkeletonAnimation*> actions;
    for (engine::SceneObject* child : gameObject()->children())
        if (child->name() != kIdle)
            if (auto* s = child->GetComponent<engine::SkeletonAnimation>()) actions.push_back(s);
    return actions;
}

void InGameMascot::Start() {
    // Shown once so that each has its animation state to listen to, then hidden again.
    for (engine::SkeletonAnimation* action : Actions()) {
        action->gameObject()->SetActive(true);
        if (engine::AnimationState* state = action->state()) state->complete += CompleteHandler(this);
        action->gameObject()->SetActive(false);
    }
    // Tells OnDestroy that Start has run; after Awake alone there are no complete handlers to take
    // off.
    m_subscribed = true;
}

void InGameMascot::OnDestroy() {
    auto& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(JewelController::FEVER_START_NOTIFICATION,
                          notificationDelegate(this, &InGameMascot::OnFeverStart));
    center.RemoveObserver(JewelController::FEVER_END_NOTIFICATION,
                          notificationDelegate(this, &InGameMascot::OnFeverEnd));
    if (!m_subscribed) return;
    for (engine::SkeletonAnimation* action : Actions())
        if (engine::AnimationState* state = action->state()) state->complete -= CompleteHandler(this);
}

void InGameMascot::PlayAction(const char* name) {
    engine::SkeletonAnimation* idle = m_idle.get();
    // An inactive idle means an action is already running, so the new request is dropped, not
    // queued. A combo that arrives during a colour change therefore shows no cheer.
    if (!idle || !idle->gameObject()->activeSelf()) return;
    engine::SceneObject* child = gameObject()->Find(name);
    auto* action = child ? child->GetComponent<engine::SkeletonAnimation>() : nullptr;
    // Checked before idle is hidden: if the action is missing, idle stays visible instead of
    // leaving an empty place.
    if (!action) return;
    idle->gameObject()->SetActive(false);
    // Remembered so that OnActionComplete and PlayIdle know which figure to hide.
    m_current = action;
    child->SetActive(true);
    // Each showing plays the action from its start.
    if (engine::AnimationState* state = action->state()) state->SetAnimation(0, name, false);
    if (auto* clip = child->GetComponent<engine::ClipAnimation>(); clip && !clip->clips.empty())
        clip->Play(clip->clips.front().name);
}

void InGameMascot::PlayChangeColor() {
    PlayAction(kChangeColour);
}

void InGameMascot::PlayCombo() {
    PlayAction(kCombo);
}

void InGameMascot::OnActionComplete(engine::TrackEntry*) {
    engine::SkeletonAnimation* idle = m_idle.get();
    // While idle is showing there is no action to end, so a completion that arrives after PlayIdle
    // changes nothing.
    if (!idle || idle->gameObject()->activeSelf()) return;
    if (engine::SkeletonAnimation* current = m_current.get()) current->gameObject()->SetActive(false);
    idle->gameObject()->SetActive(true);
}

void InGameMascot::PlayIdle() {
    if (engine::SkeletonAnimation* idle = m_idle.get(); idle && !idle->gameObject()->activeSelf())
        idle->gameObject()->SetActive(true);
    if (engine::SkeletonAnimation* current = m_current.get()) current->gameObject()->SetActive(false);
}

void InGameMascot::OnFeverStart(const Notification&) {
    if (engine::SkeletonAnimation* idle = m_idle.get())
        if (engine::AnimationState* state = idle->state()) state->timeScale = kFeverIdleSpeed;
}

void InGameMascot::OnFeverEnd(const Notification&) {
    if (engine::SkeletonAnimation* idle = m_idle.get())
        if (engine::AnimationState* state = idle->state()) state->timeScale = 1.f;
}

}  // namespace hexfeast
