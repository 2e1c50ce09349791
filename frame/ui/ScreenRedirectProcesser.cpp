/*
 * Links the end of a preset's tween to the two completion events. A subclass starts a tween and
 * then calls Begin, which launches the task of the given name; the task waits for a completion or
 * a rewind and calls one of the virtual Raise methods, which a subclass can extend.
 */
#include "frame/ui/ScreenRedirectProcesser.h"

#include <string>

namespace hexfeast {

void ScreenRedirectProcesser::Awake() {
    // A preset assigned beforehand wins over the one on this object.
    if (!m_tweenComponents) m_tweenComponents = GetComponent<TweenComponents>();
    if (TweenComponents* preset = m_tweenComponents.get()) preset->setEnabled(false);
}

void ScreenRedirectProcesser::OnDestroy() {
    m_tweenComponents.reset();
    // Drops the subscribers, so no callback into another object is kept past this point.
    OnFadeOutCompletedDelegate.Clear();
    OnFadeInCompletedDelegate.Clear();
}

void ScreenRedirectProcesser::RaiseFadeOutCompleted() {
    OnFadeOutCompletedDelegate.Invoke();
}

void ScreenRedirectProcesser::RaiseFadeInCompleted() {
    OnFadeInCompletedDelegate.Invoke();
}

// Can still give null when neither preset exists; the tasks then skip the wait and raise their
// event directly.
TweenComponents* ScreenRedirectProcesser::PresetOr(const engine::Ref<TweenComponents>& preset) const {
    return preset ? preset.get() : m_tweenComponents.get();
}

void ScreenRedirectProcesser::Begin(const char* name, TweenComponents* preset) {
    engine::Ref<TweenComponents> p(preset);
    // Copied into a string so that the comparisons below look at the text and not at pointers.
    const std::string n = name;
    // A name that matches none of the three tests starts fadeInRewind, so a misspelt name is not
    // reported.
    if (n == "fadeOutCompleted")
        StartCoroutine(fadeOutCompleted(p), n);
    else if (n == "fadeOutRewind")
        StartCoroutine(fadeOutRewind(p), n);
    else if (n == "fadeInCompleted")
        StartCoroutine(fadeInCompleted(p), n);
    else
        StartCoroutine(fadeInRewind(p), n);
}

engine::Task ScreenRedirectProcesser::fadeOutCompleted(engine::Ref<TweenComponents> preset) {
    if (TweenComponents* p = PresetOr(preset)) co_await p->WaitForCurrentTweenCompletion();
    RaiseFadeOutCompleted();
}

// Rewinding a fade-out brings the screen back, so this raises the fade-in event. fadeInRewind is
// the mirror case and raises the fade-out event.
engine::Task ScreenRedirectProcesser::fadeOutRewind(engine::Ref<TweenComponents> preset) {
    if (TweenComponents* p = PresetOr(preset)) co_await p->WaitForCurrentTweenRewind();
    RaiseFadeInCompleted();
}

engine::Task ScreenRedirectProcesser::fadeInCompleted(engine::Ref<TweenComponents> preset) {
    if (TweenComponents* p = PresetOr(preset)) co_await p->WaitForCurrentTweenCompletion();
    RaiseFadeInCompleted();
}

engine::Task ScreenRedirectProcesser::fadeInRewind(engine::Ref<TweenComponents> preset) {
    if (TweenComponents* p = PresetOr(preset)) co_await p->WaitForCurrentTweenRewind();
    RaiseFadeOutCompleted();
}

}  // namespace hexfeast
