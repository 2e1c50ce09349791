#pragma once
// Switches menu screens (plain objects switched on and off) from one list to another through a
// transition processor, and keeps the history of switches for the back key. Fade redirects go
// through the screen fader; a director with tweener also makes tween redirects.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "frame/Notification.h"
#include "frame/ui/ScreenFader.h"

namespace hexfeast {

class ScreenDirectorHelper;

using ScreenList = std::vector<engine::Ref<engine::SceneObject>>;

class ScreenDirector : public engine::Component {
  public:
    static constexpr const char* HISTROY_ACTION_SCREEN_REDIRECT = "HISTROY_ACTION_SCREEN_REDIRECT";
    static constexpr const char* HISTROY_ACTION_SCREEN_REDIRECT_WITH_TWEENER =
        "HISTROY_ACTION_SCREEN_REDIRECT_WITH_TWEENER";
    static constexpr const char* NOTIFICATION_SCREEN_FADE_IN = "NOTIFICATION_SCREEN_FADE_IN";
    // How long a fade-in waits for NOTIFICATION_SCREEN_FADE_IN before it clears the cover anyway
    // (a screen entered a second time does not post it again).
    static constexpr float kScreenFadeInTimeout = 2.f;

    engine::Ref<ScreenFader> screenFader;
    float fadeInDelay = 0.f;
    engine::Ref<engine::SceneObject> homeScreen;
    ScreenList backBlockers;
    ScreenList noHistoryScreens;
    bool isBusy = true;

    void Redirect(engine::SceneObject* from, engine::SceneObject* to);
    void RedirectList(ScreenDirectorHelper* source);
    void RedirectLists(const ScreenList& fromScreens, const ScreenList& toScreens);
    void Reverse();
    void RemoveHistroyByNoHistroyList();
    void RemoveOneHistroy();
    void SetWaitForNotificationToFadeInOnce();
    virtual void OnClickBackButton();
    void OnFadeOutCompleted();
    void OnScreenFadeInNotification(const Notification& notification);

    // The history: entry i is (historyActions[i], historyFrom[i], historyTo[i]), newest last.
    const std::vector<std::string>& actions() const { return historyActions; }
    const std::vector<ScreenList>& from() const { return historyFrom; }
    const std::vector<ScreenList>& to() const { return historyTo; }
    const std::optional<ScreenList>& currentTo() const { return currentToScreens; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  protected:
    engine::Task PendingScreenFadeIn(bool reverse, float delay);
    void PushHistory(const char* action, const ScreenList& fromScreens, const ScreenList& toScreens);
    // The newest entry with both sides filled; an entry with an empty side is never reversed.
    bool NewestEntryReversible() const;
    void PopNewestInto();
    static void SetActiveAll(const ScreenList& screens, bool active);
    // Back blockers, an open popup or an empty history: the back key does nothing.
    bool BackIgnored() const;
    // On the home screen the back key opens the quit dialog.
    bool OfferQuitOnHome();

    std::optional<ScreenList> currentFromScreens;
    std::optional<ScreenList> currentToScreens;
    std::vector<ScreenList> historyFrom;
    std::vector<ScreenList> historyTo;
    std::vector<std::string> historyActions;

  private:
    engine::Task ScreenFadeInTimeout();
    void FadeInNow();

    bool isReverse = false;
    bool waitForFadeInNotification = false;
};

}  // namespace hexfeast
