/*
 * Shows a text in a label, taken from the child "Content" when none is set, and hands the
 * remaining time to StepAutoClose each frame.
 */
#include "frame/ui/DebugPopup.h"

#include "frame/ui/AutoCloseTimer.h"

namespace hexfeast {

void DebugPopup::Awake() {
    BasePopup::Awake();
    if (!m_content)
        if (engine::SceneObject* content = gameObject()->Find("Content"))
            m_content = content->GetComponent<engine::UILabel>();
}

void DebugPopup::Update() {
    BasePopup::Update();
    StepAutoClose(m_autoCloseTime, *this);
}

void DebugPopup::SetContent(const std::string& text) {
    if (engine::UILabel* label = m_content.get()) label->setText(text);
}

void DebugPopup::SetContent(const std::string& text, float seconds) {
    SetContent(text);
    // Replaces the time left and does not add to it.
    m_autoCloseTime = seconds;
}

}  // namespace hexfeast
