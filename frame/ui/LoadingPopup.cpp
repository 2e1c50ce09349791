/*
 * Animates the dots with a coroutine that OnEnable starts and OnDisable stops by the same name.
 * Without a label no coroutine runs.
 */
#include "frame/ui/LoadingPopup.h"

namespace hexfeast {

void LoadingPopup::Awake() {
    BasePopup::Awake();
    if (!m_content)
        if (engine::SceneObject* content = gameObject()->Find("Content"))
            m_content = content->GetComponent<engine::UILabel>();
    if (engine::UILabel* label = m_content.get()) label->setText(m_loadingText);
}

void LoadingPopup::OnEnable() {
    BasePopup::OnEnable();
    if (m_content) StartCoroutine(UpdateContent(), "UpdateContent");
}

void LoadingPopup::OnDisable() {
    BasePopup::OnDisable();
    if (m_content) StopCoroutine("UpdateContent");
}

engine::Task LoadingPopup::UpdateContent() {
    int step = 0;
    co_await engine::NextFrame();
    for (;;) {
        if (engine::UILabel* label = m_content.get()) {
            std::string text = label->text();
            if (step < 0) {
                // Calling pop_back on an empty string is undefined.
                if (!text.empty()) text.pop_back();
            } else {
                text += ".";
            }
            label->setText(text);
        }
        // Steps 0, 1 and 2 add a dot, then -3, -2 and -1 remove one: "Loading" grows to
        // "Loading..." and shrinks back in six steps, or 3 seconds.
        if (++step == 3) step = -3;
        co_await engine::WaitForSeconds(0.5f);
    }
}

}  // namespace hexfeast
