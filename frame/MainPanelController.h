#pragma once
// The main menu panel. Before its first frame it queues the day's popups (the sticker notice and
// the event list) at launch, or leaves the menu to the tutorial. Its buttons go through one
// table: a later screen installs its opener under the button's name, and a button whose screen
// is not built yet says so.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/DateTime.h"

namespace hexfeast {

class TutorialController;

class MainPanelController : public engine::Component {
  public:
    // The buttons of the menu, by name.
    static constexpr const char* Play = "Play";
    static constexpr const char* Draw = "Draw";
    static constexpr const char* Storage = "Storage";
    static constexpr const char* Album = "Album";
    static constexpr const char* Inbox = "Inbox";
    static constexpr const char* Achievements = "Achievements";
    static constexpr const char* Leaderboard = "Leaderboard";
    static constexpr const char* GemShop = "GemShop";
    static constexpr const char* CoinShop = "CoinShop";
    static constexpr const char* Events = "Events";
    static constexpr const char* Settings = "Settings";

    // The first-run guide, when the scene has one.
    engine::Ref<TutorialController> tutorialController;

    using MenuAction = std::function<void()>;
    // What a button opens, for the whole run; an empty action puts the notice back.
    static void SetMenuAction(const std::string& button, MenuAction action);
    static bool HasMenuAction(const std::string& button);
    // The notice of a button whose screen is not built yet.
    static std::string NotOpenYetText(const std::string& button);

    // A daily popup is due when the stored day plus one is not after today (the minimum date
    // always is).
    static bool DailyPopupDue(engine::DateTime lastRead, engine::DateTime now);

    void OnMenuButton(const std::string& button);

    void Start() override;

  private:
    void QueueDailyPopups();
};

}  // namespace hexfeast
