/*
 * Loads and copies popup templates, links the copies into chains and runs the close. Opening goes
 * from a template through CopyTemplate, which places the copy under the popup at the end of the
 * chain, to a link step that shows a sub-popup or hides a queued one. Closing goes from Destroy
 * through the hide tween to the engine's destruction of the object. OnDestroy then closes the
 * sub-popup, hands the queued popup to PopupManager and takes this popup off the manager's list.
 */
#include "frame/ui/BasePopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

engine::PrefabPtr BasePopup::LoadTemplate(const std::string& name) {
    const std::string path = std::string(PopupManager::PopupTemplatePath) + name;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) engine::Log::Error("popup template '", path, "' is missing");
    return prefab;
}

engine::SceneObject* BasePopup::CopyTree(const engine::PrefabPtr& popupTemplate,
                                         engine::SceneObject* parent) {
    if (!popupTemplate) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(popupTemplate, parent);
    if (copy && parent) copy->setLayer(parent->layer());
    return copy;
}

void BasePopup::DiscardCopy(engine::SceneObject* copy, const char* className) {
    engine::Log::Error("popup template '", copy->name(), "' carries no ", className);
    engine::DestroyImmediate(copy);
}

// Looks the panel up until one is found, then serves the cached reference. The sorting layer is
// written at that first success, so a later change of the manager's layer does not reach a cached
// panel through this method.
engine::UIPanel* BasePopup::Panel() {
    if (!m_panel) {
        engine::UIPanel* panel = GetComponent<engine::UIPanel>();
        if (panel) panel->sortingLayerName = PopupManager::Instance()->sortingLayerName();
        m_panel = panel;
    }
    return m_panel.get();
}

void BasePopup::Awake() {
    // A fresh copy stays invisible and inert until it is shown.
    if (!m_showing) gameObject()->SetActive(false);
    if (!m_panel) Panel();
    if (!m_tweenComponents) m_tweenComponents = GetComponent<TweenComponents>();
}

void BasePopup::ActivateOwnObject() {
    m_showing = true;
    gameObject()->SetActive(true);
    // Cleared at once: the flag has to cover just an Awake that runs inside the SetActive call
    // above.
    m_showing = false;
}

void BasePopup::Enable() {
    ActivateOwnObject();
}

void BasePopup::DestroyDialogWithoutTween() {
    engine::Destroy(gameObject());
}

// Without a preset the object is destroyed straight away. With one, input is switched off before
// the hide animation starts, so that a click during it cannot trigger a button.
void BasePopup::Destroy() {
    if (!m_tweenComponents) {
        DestroyDialogWithoutTween();
        return;
    }
    m_isClosing = true;
    // The search goes down the object tree, so it also reaches sub-popups copied under this popup.
    for (auto* collider : gameObject()->GetComponentsInChildren<engine::UIBoxCollider>())
        collider->setEnabled(false);
    for (auto* button : gameObject()->GetComponentsInChildren<engine::UIButton>())
        button->SetState(engine::UIButton::State::Disabled, false);
    engine::TweenPtr closing = m_tweenComponents->Disable();
    // A preset that gives nothing to wait for must not leave the popup open for good.
    if (!closing || !closing->IsActive()) {
        DestroyDialogWithoutTween();
        return;
    }
    // Replaces the callback of an earlier close, so the object is destroyed once.
    closing->OnStepComplete(engine::Callback<>(this, &BasePopup::DestroyWhenTweenEnds));
}

void BasePopup::DestroyWhenTweenEnds() {
    engine::Destroy(gameObject());
}

void BasePopup::OnDestroy() {
    m_panel.reset();
    if (BasePopup* sub = m_subPopup.get()) {
        sub->Destroy();
        m_subPopup.reset();
    }
    engine::SceneObject* parent = gameObject()->parent();
    // Promoted under a holder that is going too, the popup would be lost with it: it then goes
    // with this object, as a child.
    const bool parentStays = !parent || !parent->isBeingDestroyed();
    // The queued popup is a child of this object and has to move out before it is lost. If A under
    // R holds the queued popup B, B is handed over with R as its parent; if R is being destroyed
    // too, B goes with A.
    if (BasePopup* queued = m_queuePopup.get(); queued && parentStays && PopupManager::AnyInstance()) {
        PopupManager::Instance()->AddInitializedPopup(queued, parent);
        m_queuePopup.reset();
    }
    if (PopupManager::AnyInstance()) PopupManager::Instance()->RemovePopupFromList(this);
}

// Follows the sub-popup links. If A holds B and B holds C, both A and B give C, while C gives
// null.
BasePopup* BasePopup::GetToppestSubPopup() const {
    BasePopup* p = m_subPopup.get();
    if (!p) return nullptr;
    while (BasePopup* next = p->m_subPopup.get()) p = next;
    return p;
}

// Changes the link alone: the popup is not activated, moved or renumbered here, and one linked
// before is not closed.
BasePopup* BasePopup::SetSubPopup(BasePopup* popup) {
    m_subPopup = popup;
    return popup;
}

// Unlike GetToppestSubPopup, gives this popup itself when nothing is above it, so the caller has a
// holder to attach to.
BasePopup* BasePopup::ChainEnd() {
    BasePopup* p = this;
    while (BasePopup* next = p->m_subPopup.get()) p = next;
    return p;
}

// Tries the sub-popup link before the queue link at each step, as the Queue template does. If A
// holds sub-popup B and queued popup C, the walk goes on from B, and a new popup is queued behind
// B rather than behind C.
BasePopup* BasePopup::QueueEnd() {
    BasePopup* p = this;
    for (;;) {
        if (BasePopup* sub = p->m_subPopup.get())
            p = sub;
        else if (BasePopup* queued = p->m_queuePopup.get())
            p = queued;
        else
            return p;
    }
}

void BasePopup::LinkSubPopup(BasePopup* copy) {
    copy->ActivateOwnObject();
    m_subPopup = copy;
    // Renumbering comes last, when the copy is already active and part of the chain.
    PopupManager::Instance()->SetSortOrder();
}

void BasePopup::LinkQueuePopup(BasePopup* copy) {
    copy->gameObject()->SetActive(false);
    m_queuePopup = copy;
}

BasePopup* BasePopup::AddSubPopup(const engine::PrefabPtr& popupTemplate) {
    BasePopup* end = ChainEnd();
    BasePopup* copy = CopyTemplate<BasePopup>(popupTemplate, end->gameObject());
    if (copy) end->LinkSubPopup(copy);
    return copy;
}

BasePopup* BasePopup::Queue(const engine::PrefabPtr& popupTemplate) {
    BasePopup* end = QueueEnd();
    BasePopup* copy = CopyTemplate<BasePopup>(popupTemplate, end->gameObject());
    if (copy) end->LinkQueuePopup(copy);
    return copy;
}

}  // namespace hexfeast
