#pragma once
// The visible half of a screen switch: fades out, fades in, and announces the end of each through
// an event. It owns a show/hide preset (kept switched off, so switching its object on does not
// replay it) and the four tasks that turn the preset's completion or rewind into the events.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "frame/ui/TweenComponents.h"

namespace hexfeast {

using RedirectCompletedHandler = engine::Callback<>;

class ScreenRedirectProcesser : public engine::Component {
  public:
    engine::Ref<TweenComponents> m_tweenComponents;
    engine::Event<> OnFadeOutCompletedDelegate;
    engine::Event<> OnFadeInCompletedDelegate;

    // duration -1 keeps the preset's durations.
    virtual void ScreenFadeOut(bool /*reverse*/, float /*duration*/) {}
    virtual void ScreenFadeIn(bool /*reverse*/, float /*duration*/) {}
    virtual void RaiseFadeOutCompleted();
    virtual void RaiseFadeInCompleted();

    void Awake() override;
    void OnDestroy() override;

  protected:
    // Each waits once on the preset (the own one when null) and raises one event.
    virtual engine::Task fadeOutCompleted(engine::Ref<TweenComponents> preset);
    virtual engine::Task fadeOutRewind(engine::Ref<TweenComponents> preset);
    virtual engine::Task fadeInCompleted(engine::Ref<TweenComponents> preset);
    virtual engine::Task fadeInRewind(engine::Ref<TweenComponents> preset);
    // Starts one of the four tasks under its own name, so it can be cancelled by name.
    void Begin(const char* name, TweenComponents* preset);

  private:
    TweenComponents* PresetOr(const engine::Ref<TweenComponents>& preset) const;
};

}  // namespace hexfeast
