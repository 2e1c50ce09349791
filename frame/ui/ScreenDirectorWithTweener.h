#pragma once
// A screen director that also makes tween redirects: the old screen tweens out with its preset
// while, after the fade-in delay, the new screens are switched on and the first tweens in. Each
// history entry is reversed with the kind that made it.
#include "frame/ui/ScreenDirector.h"
#include "frame/ui/ScreenRedirectTweener.h"

namespace hexfeast {

class ScreenDirectorWithTweener : public ScreenDirector {
  public:
    engine::Ref<ScreenRedirectTweener> screenTweener;

    ScreenDirectorWithTweener() { isBusy = true; }

    void RedirectTweener(engine::SceneObject* from, engine::SceneObject* to);
    void RedirectCurrentTweener(engine::SceneObject* to);
    void RedirectTopPanelTweener(engine::SceneObject* to);
    void RedirectListsTweener(const ScreenList& fromScreens, const ScreenList& toScreens);
    void RedirectListTweenerNoFadeOut(const ScreenList& fromScreens, const ScreenList& toScreens);
    void ReverseTweener();
    void OnClickBackButton() override;
    void OnTweenOutCompleted();

  protected:
    engine::Task PendingScreenFadeIn(ScreenList toScreens, bool reverse, float delay);

  private:
    // Already on that screen: no switch and no history entry.
    bool AlreadyThere(const ScreenList& toScreens) const;
    void BeginTweenIn(const ScreenList& toScreens, bool reverse);
};

}  // namespace hexfeast
