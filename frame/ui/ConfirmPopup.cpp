/*
 * Fills in the button label from the children when none is set, and sends both a click and the
 * back key through OnClickButton to Destroy, which announces the close after the base class has
 * handled it.
 */
#include "frame/ui/ConfirmPopup.h"

#include "engine/ui/Input.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

void ConfirmPopup::Awake() {
    ClassicPopup::Awake();
    if (!m_button_label)
        if (engine::SceneObject* button = gameObject()->Find("Board/Button"))
            m_button_label = button->GetComponentInChildren<engine::UILabel>(true);
}

void ConfirmPopup::Update() {
    ClassicPopup::Update();
    // A dialog already closing ignores the key, so holding it down does not post a second
    // announcement. AnyInstance is asked before Instance is used.
    if (engine::Input::backKeyPressed() && !m_isClosing && PopupManager::AnyInstance() &&
        PopupManager::Instance()->GetToppestPopup() == this)
        OnClickButton();
}

void ConfirmPopup::SetContent(const std::string& content, const std::string& buttonText) {
    ClassicPopup::SetContent(content);
    if (engine::UILabel* label = m_button_label.get()) {
        // The caller's text replaces the template's localised one.
        PopupTemplates::KeepText(label);
        label->setText(buttonText);
    }
}

void ConfirmPopup::OnClickButton() {
    Destroy();
}

void ConfirmPopup::Destroy() {
    ClassicPopup::Destroy();
    // A second close of a closing dialog announces it again.
    NotificationCenter::defaultCenter().PostNotification(this, CONFIRM_POPUP_NOTIFICATION);
}

}  // namespace hexfeast
