/*
 * Decides what the main menu does at its start and on each button press. Start branches on two
 * facts, whether the scene was entered from a game and whether the guide is due, and from them
 * activates the guide, queues the daily popups or does nothing. Button presses look up a static
 * table of actions by name and fall back to a notice popup. The table belongs to no panel, so its
 * entries outlast the scene that set them.
 */
#include "frame/MainPanelController.h"

#include <map>

#include "engine/services/Clock.h"
#include "frame/MainSceneController.h"
#include "frame/TutorialController.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/NotificationPopup.h"
#include "frame/ui/PopupManager.h"
#include "game/SceneSwitcher.h"
#include "game/ScoreController.h"
#include "net/NetworkController.h"
#include "profile/EventPopup.h"
#include "profile/ProfileManager.h"
#include "social/LineStickerPopup.h"

namespace hexfeast {
namespace {

// The table is created on first use, so an action can be installed before a panel exists.
std::map<std::string, MainPanelController::MenuAction>& actions() {
    static std::map<std::string, MainPanelController::MenuAction> table;
    return table;
}

void DecorateAllPopups() {
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance()) setter->AddButtonEffectToAllPopup();
}

}  // namespace

void MainPanelController::SetMenuAction(const std::string& button, MenuAction action) {
    if (action)
        actions()[button] = std::move(action);
    else
        actions().erase(button);
}

bool MainPanelController::HasMenuAction(const std::string& button) {
    return actions().count(button) > 0;
}

std::string MainPanelController::NotOpenYetText(const std::string& button) {
    static const std::map<std::string, std::string> names = {
        {Play, "The game set-up"},
        {Draw, "The prize draw"},
        {Storage, "The dessert storage"},
        {Album, "The album"},
        {Inbox, "The reward inbox"},
        {Achievements, "The achievements"},
        {Leaderboard, "The friends leaderboard"},
        {GemShop, "The gem shop"},
        {CoinShop, "The coin shop"},
    };
    // A name without an entry is shown as it is: "Events" would give "Events is not open yet."
    auto it = names.find(button);
    return (it == names.end() ? button : it->second) + " is not open yet.";
}

// Only calendar days count, not elapsed hours: read at 23:50 on the 4th, a popup is due at 00:10
// on the 5th. If the clock is set back to an earlier day, nothing is due.
bool MainPanelController::DailyPopupDue(engine::DateTime lastRead, engine::DateTime now) {
    return lastRead.Date().AddDays(1) <= now.Date();
}

void MainPanelController::OnMenuButton(const std::string& button) {
    if (auto it = actions().find(button); it != actions().end()) {
        it->second();
        return;
    }
    if (auto* notice = PopupManager::Instance()->Add<NotificationPopup>())
        notice->SetContent(NotOpenYetText(button));
}

void MainPanelController::Start() {
    // While a first run needs it, the guide takes the menu over and no daily popup is queued.
    TutorialController* guide = tutorialController.get();
    const bool guideDue = guide && guide->isNeedToShowTutorial();
    if (!MainSceneController::EnteredFromGame()) {
        if (guideDue)
            guide->gameObject()->SetActive(true);
        else
            QueueDailyPopups();
        return;
    }
    if (!guideDue) return;
    // Back from the tutorial game with its result: the result screen hands over to the guide.
    if (SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamGameResult))
        if (ScoreController* result = guide->resultScreen.get()) result->m_isTutorial = true;
    // Activated last, so the result screen already carries its tutorial flag when the guide comes
    // up.
    guide->gameObject()->SetActive(true);
}

void MainPanelController::QueueDailyPopups() {
    const ProfileManager* profile = ProfileManager::instance();
    if (!profile) return;
    const engine::DateTime today = engine::Clock::LocalNow();
    const NetworkController* session = NetworkController::Instance();
    // Without a session or a stored reply this is null, which skips the sticker notice but still
    // lets the event list be checked below.
    const auto* sticker = session ? session->stickerNoticeResponse.get() : nullptr;
    if (sticker && sticker->isEnable && DailyPopupDue(profile->getLastReadLineStickerDT(), today)) {
        if (sticker->type == 0) PopupManager::Instance()->Queue<LineStickerPopup>();
        DecorateAllPopups();
    }
    if (DailyPopupDue(profile->getLastReadEventDT(), today)) {
        PopupManager::Instance()->Queue<EventPopup>();
        DecorateAllPopups();
    }
}

}  // namespace hexfeast
