/*
 * Keeps one chosen template and hands it to the popup manager when a button is pressed. The
 * drop-down list changes the choice and the buttons act on it, so a change affects later presses,
 * not popups already open.
 */
#include "frame/ui/PopupManagerTesterWithVar.h"

#include <string>

#include "engine/ui/UIPopupList.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

// The template fields have to be filled before this runs, or the starting choice is null.
void PopupManagerTesterWithVar::Awake() {
    m_currentPopup = m_classicPopup;
}

void PopupManagerTesterWithVar::SetCurrentSelection() {
    // The list that is raising the change right now, so the tester needs no pointer to it.
    const engine::UIPopupList* list = engine::UIPopupList::current;
    if (!list) return;
    const std::string& value = list->value();
    if (value == "ClassicPopup")
        m_currentPopup = m_classicPopup;
    else if (value == "ConfirmPopup")
        m_currentPopup = m_confirmPopup;
    else if (value == "YesNoPopup")
        m_currentPopup = m_yesNoPopup;
    else if (value == "LoadingPopup")
        m_currentPopup = m_loadingPopup;
    else if (value == "NotificationPopup")
        m_currentPopup = m_notificationPopup;
    else if (value == "DebugPopup")
        m_currentPopup = m_debugPopup;
}

// The null parent puts the popup under the manager's popup root.
void PopupManagerTesterWithVar::TestAdd() {
    PopupManager::Instance()->Add(m_currentPopup, nullptr);
}

// The null owner means the last listed popup, or a plain Add when nothing is listed.
void PopupManagerTesterWithVar::TestAddSub() {
    PopupManager::Instance()->AddSubPopup(m_currentPopup, nullptr);
}

void PopupManagerTesterWithVar::TestAddQueue() {
    PopupManager::Instance()->Queue(m_currentPopup, nullptr);
}

void PopupManagerTesterWithVar::TestDestroyToppest() {
    PopupManager::Instance()->DestroyToppestPopup();
}

void PopupManagerTesterWithVar::TestDestroyAll() {
    PopupManager::Instance()->DestroyAllPopup();
}

}  // namespace hexfeast
