/*
 * Finds the two button labels when the popup wakes and writes the caller's texts through them. The
 * back key is routed to the same handler as the no button. Both handlers here just destroy the
 * popup, so a derived dialog overrides them to act on the answer.
 */
#include "frame/ui/YesNoPopup.h"

#include "engine/ui/Input.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

void YesNoPopup::Awake() {
    ClassicPopup::Awake();
    engine::SceneObject* self = gameObject();
    // A label that is already set is kept. A button missing at its path leaves the label null,
    // which the later methods check for.
    if (!m_yes_button_label)
        if (engine::SceneObject* yes = self->Find("Board/YesButton"))
            m_yes_button_label = yes->GetComponentInChildren<engine::UILabel>(true);
    if (!m_no_button_label)
        if (engine::SceneObject* no = self->Find("Board/NoButton"))
            m_no_button_label = no->GetComponentInChildren<engine::UILabel>(true);
}

void YesNoPopup::Update() {
    ClassicPopup::Update();
    // A popup that is already closing must not answer again.
    if (engine::Input::backKeyPressed() && !m_isClosing && PopupManager::AnyInstance() &&
        PopupManager::Instance()->GetToppestPopup() == this)
        OnClickButtonNo();
}

void YesNoPopup::SetContent(const std::string& content, const std::string& yesText,
                            const std::string& noText) {
    ClassicPopup::SetContent(content);
    // The caller's texts replace the template's localised ones.
    for (auto [label, text] :
         {std::pair{m_yes_button_label.get(), &yesText}, std::pair{m_no_button_label.get(), &noText}})
        if (label) {
            PopupTemplates::KeepText(label);
            label->setText(*text);
        }
}

void YesNoPopup::OnClickButtonYes() {
    Destroy();
}

void YesNoPopup::OnClickButtonNo() {
    Destroy();
}

void YesNoPopup::HiddenButtonYes() {
    // The label's parent is taken to be the button, so the label must sit directly under it.
    if (engine::UILabel* yes = m_yes_button_label.get())
        if (engine::SceneObject* button = yes->gameObject()->parent()) button->SetActive(false);
    if (engine::UILabel* no = m_no_button_label.get())
        if (engine::SceneObject* button = no->gameObject()->parent()) {
            // Only the height is kept: a button at (120, -80, 0) moves to (0, -80, 0).
            engine::Vec3 p = button->transform().localPosition();
            button->transform().setLocalPosition({0.f, p.y, 0.f});
        }
}

}  // namespace hexfeast
