/*
 * Wires a dialog from its named child objects and blocks touches around its animations. Awake
 * fills the references that are not set yet, and later methods skip a part that was not found.
 * OnEnable raises the touch blocker and the WaitForCompletion coroutine lowers it once the show
 * has ended; Destroy can raise it again for the close. The m_blockTouchOnOpen and
 * m_blockTouchOnClose flags switch the two uses separately.
 */
#include "frame/ui/ClassicPopup.h"

#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILocalize.h"

namespace hexfeast {

void ClassicPopup::Awake() {
    // Fills m_tweenComponents, on which OnEnable, OnDisable and the coroutine depend.
    BasePopup::Awake();
    engine::SceneObject* self = gameObject();
    if (!m_bgCollider)
        if (engine::SceneObject* bg = self->Find("BgCollider"))
            m_bgCollider = bg->GetComponent<engine::UISprite>();
    // A background that already has a trigger keeps it as it is, and OnClickBg is not added to it.
    if (engine::UISprite* bg = m_bgCollider.get(); bg && !bg->GetComponent<engine::UIEventTrigger>()) {
        auto* trigger = bg->gameObject()->AddComponent<engine::UIEventTrigger>();
        // Through the virtual slot, so a derived dialog's handler runs.
        engine::UIEventDelegate::Add(trigger->onClick,
                                     engine::UIEventDelegate(this, &ClassicPopup::OnClickBg));
    }
    engine::SceneObject* board = self->Find("Board");
    if (board) {
        if (!m_boardDrag) m_boardDrag = board->GetComponent<BoardDrag>();
        if (!m_popupSprite) m_popupSprite = board->GetComponent<engine::UISprite>();
        if (!m_content)
            if (engine::SceneObject* content = board->Find("Content"))
                m_content = content->GetComponent<engine::UILabel>();
    }
    if (!m_touchBlocker)
        if (engine::SceneObject* blocker = self->Find("TouchBlocker"))
            m_touchBlocker = blocker->GetComponent<engine::UIWidget>();
    if (engine::UIWidget* blocker = m_touchBlocker.get()) {
        blocker->setDepth(m_touchBlockerDepth);
        blocker->gameObject()->SetActive(false);
    }
    ApplyDraggable();
}

void ClassicPopup::ApplyDraggable() {
    if (BoardDrag* drag = m_boardDrag.get()) drag->setEnabled(_draggable);
}

void ClassicPopup::ShowTouchBlocker(bool show) {
    if (engine::UIWidget* blocker = m_touchBlocker.get()) blocker->gameObject()->SetActive(show);
}

void ClassicPopup::OnEnable() {
    BasePopup::OnEnable();
    // Without a preset there is no show to wait for, so the blocker stays down.
    if (m_tweenComponents && m_blockTouchOnOpen) {
        ShowTouchBlocker(true);
        StartCoroutine(WaitForCompletion(), "WaitForCompletion");
    }
}

void ClassicPopup::OnDisable() {
    BasePopup::OnDisable();
    // Stopped by the name given to StartCoroutine. A wait left over from this opening could
    // otherwise lower the blocker during the next one.
    if (m_tweenComponents && m_blockTouchOnOpen) StopCoroutine("WaitForCompletion");
}

engine::Task ClassicPopup::WaitForCompletion() {
    // The preset may be enabled after this component in the same activation: only then does it
    // build (first open) or restart (later opens) the show. Until the next frame there is nothing
    // of this open to wait on.
    co_await engine::NextFrame();
    // The reference is read after the frame has passed, as the preset may be gone by then; the
    // blocker is lowered either way.
    if (TweenComponents* preset = m_tweenComponents.get()) co_await preset->WaitForCompletion();
    ShowTouchBlocker(false);
}

void ClassicPopup::Destroy() {
    // Has to come before the base call, which starts the hide animation that the blocker covers.
    if (m_blockTouchOnClose) ShowTouchBlocker(true);
    BasePopup::Destroy();
}

void ClassicPopup::SetContent(const std::string& text) {
    if (engine::UILabel* label = m_content.get()) label->setText(text);
}

void ClassicPopup::SetRect(int width, int height) {
    if (engine::UISprite* board = m_popupSprite.get()) board->SetDimensions(width, height);
}

// Reuses the target's UILocalize or adds one. A null target stands for the content label, and
// without that label nothing happens. With the key "title" and an empty keyNotFoundText, the
// fallback text becomes "ERROR : title".
void ClassicPopup::SetLocalize(const std::string& key, const std::string& keyNotFoundText,
                               engine::SceneObject* target, const std::string& extendText) {
    const std::string notFound = keyNotFoundText.empty() ? "ERROR : " + key : keyNotFoundText;
    if (!target && m_content) target = m_content->gameObject();
    if (!target) return;
    auto* localize = target->GetComponent<engine::UILocalize>();
    if (!localize) localize = target->AddComponent<engine::UILocalize>();
    localize->key = key;
    localize->keyNotFoundText = notFound;
    localize->extendText = extendText;
}

void ClassicPopup::OnClickBg() {
    // Goes through the virtual Destroy, so a derived dialog's own close runs.
    if (m_closeOnBgClick) Destroy();
}

}  // namespace hexfeast
