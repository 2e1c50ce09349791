/*
 * Popups are created from templates, enabled, put in a list and numbered by their place in it, so
 * list order is draw order. The topmost popup is found by taking the last live entry and following
 * its chain of sub-popups upward. Sub-popup and queue requests go to an owner popup, or become a
 * plain Add when nothing is listed. Closing is left to the popup itself; the list here shrinks
 * through RemovePopupFromList. The managers share one static list, whose last live entry serves
 * callers of Instance.
 */
#include "frame/ui/PopupManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UIRoot.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/LoadingPopup.h"

namespace hexfeast {

namespace {

// Registered managers in registration order; the last is the current one. Absent while empty.
std::unique_ptr<std::vector<engine::Ref<PopupManager>>>& ManagerList() {
    static std::unique_ptr<std::vector<engine::Ref<PopupManager>>> list;
    return list;
}

// Drops managers that are gone and then the list itself if nothing remains. A list that exists
// after this call therefore has at least one entry, which Instance needs for back().
void Prune() {
    auto& list = ManagerList();
    if (!list) return;
    std::erase_if(*list, [](const engine::Ref<PopupManager>& m) { return !m; });
    if (list->empty()) list.reset();
}

}  // namespace

PopupManager* PopupManager::Instance() {
    Prune();
    if (auto& list = ManagerList()) return list->back().get();
    engine::SceneObject* object = engine::SceneObject::New("PopupManager");
    object->transform().setLocalPosition({});
    // The new component enters the manager list in its own Awake.
    return object->AddComponent<PopupManager>();
}

bool PopupManager::AnyInstance() {
    Prune();
    return ManagerList() != nullptr;
}

void PopupManager::Awake() {
    auto& list = ManagerList();
    if (!list) list = std::make_unique<std::vector<engine::Ref<PopupManager>>>();
    if (std::find(list->begin(), list->end(), engine::Ref<PopupManager>(this)) == list->end())
        list->emplace_back(this);
    // A root set beforehand through setPopupRoot is kept. Without any UIRoot in the scene it stays
    // null, and popups added without a parent get a null one.
    if (!m_popupRoot)
        if (auto* root = engine::FindObjectOfType<engine::UIRoot>()) m_popupRoot = root->gameObject();
}

void PopupManager::OnDestroy() {
    m_popupList.clear();
    auto& list = ManagerList();
    if (!list) return;
    // The manager's own entry is matched by pointer, so its removal does not depend on the
    // reference already reading empty.
    std::erase_if(*list, [this](const engine::Ref<PopupManager>& m) { return !m || m.get() == this; });
    if (list->empty()) list.reset();
}

engine::SceneObject* PopupManager::ParentOrRoot(engine::SceneObject* parent) const {
    return parent ? parent : m_popupRoot.get();
}

// Entries whose popup is gone can still be in the list, so the search walks down from the top to
// the first live one.
BasePopup* PopupManager::LastListed() const {
    for (auto it = m_popupList.rbegin(); it != m_popupList.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

// The popup must not be null; both forms of Add check first. Numbering comes last because it
// depends on the place in the list, so enable hooks run before this popup has a number or counts
// as topmost.
void PopupManager::Show(BasePopup* popup) {
    // The enable hooks run before the popup is listed.
    popup->Enable();
    m_popupList.emplace_back(popup);
    SetSortOrder();
}

BasePopup* PopupManager::Add(const engine::PrefabPtr& popupTemplate, engine::SceneObject* parent) {
    BasePopup* popup = BasePopup::CopyTemplate<BasePopup>(popupTemplate, ParentOrRoot(parent));
    if (popup) Show(popup);
    return popup;
}

BasePopup* PopupManager::TopOf(BasePopup* listed) {
    BasePopup* top = listed->GetToppestSubPopup();
    return top ? top : listed;
}

// A sub-popup hangs under the object of the popup it covers, so the way down a chain is the parent
// object.
BasePopup* PopupManager::Below(BasePopup* popup) {
    engine::SceneObject* parent = popup->gameObject()->parent();
    return parent ? parent->GetComponent<BasePopup>() : nullptr;
}

BasePopup* PopupManager::GetToppestPopup() const {
    BasePopup* last = LastListed();
    return last ? TopOf(last) : nullptr;
}

// With an empty list the owner is ignored and the popup becomes a listed one. Without an owner the
// last listed popup gets the request, not the top of its chain. If all the entries are dead, this
// too falls back to Add.
BasePopup* PopupManager::AddSubPopup(const engine::PrefabPtr& popupTemplate, BasePopup* owner) {
    if (m_popupList.empty()) return Add(popupTemplate, nullptr);
    if (!owner) owner = LastListed();
    return owner ? owner->AddSubPopup(popupTemplate) : Add(popupTemplate, nullptr);
}

// Same choice of owner as AddSubPopup, so the first popup queued on an empty list shows at once.
BasePopup* PopupManager::Queue(const engine::PrefabPtr& popupTemplate, BasePopup* owner) {
    if (m_popupList.empty()) return Add(popupTemplate, nullptr);
    if (!owner) owner = LastListed();
    return owner ? owner->Queue(popupTemplate) : Add(popupTemplate, nullptr);
}

void PopupManager::Destroy(BasePopup* popup) {
    if (popup) popup->Destroy();
}

void PopupManager::DestroyToppestPopup() {
    if (BasePopup* top = GetToppestPopup()) top->Destroy();
}

// Looks at the topmost popup alone: a loading popup with another popup above it stays, and the
// result is false. The closing check keeps a second reply from ending the same popup twice.
bool PopupManager::DestroyToppestWaitingPopup() {
    auto* top = dynamic_cast<LoadingPopup*>(GetToppestPopup());
    if (!top || top->isClosing()) return false;
    top->Destroy();
    return true;
}

void PopupManager::DestroyAllPopup() {
    // Closes may run observers that change the list; walk what was listed when the call began.
    const auto listed = m_popupList;
    for (const auto& p : listed)
        if (p) p->Destroy();
}

// Compares stored addresses and never reads through `popup`, so an entry can be matched even if
// its reference already reads empty. The others keep their numbers.
bool PopupManager::RemovePopupFromList(BasePopup* popup) {
    auto it = std::find_if(m_popupList.begin(), m_popupList.end(),
                           [popup](const engine::Ref<BasePopup>& p) { return p.address() == popup; });
    if (it == m_popupList.end()) return false;
    m_popupList.erase(it);
    return true;
}

// For a popup that already exists. When the parent object carries a popup, this one becomes its
// sub-popup and is not listed; otherwise it goes to the top of the list.
BasePopup* PopupManager::AddInitializedPopup(BasePopup* popup, engine::SceneObject* parent) {
    if (!popup) return nullptr;
    engine::SceneObject* target = ParentOrRoot(parent);
    engine::SceneObject* object = popup->gameObject();
    object->SetParent(target, false);
    popup->Enable();
    for (const auto& c : object->components()) c->setEnabled(true);
    BasePopup* below = parent ? parent->GetComponent<BasePopup>() : nullptr;
    if (below)
        below->SetSubPopup(popup);
    else
        m_popupList.emplace_back(popup);
    SetSortOrder();
    return popup;
}

// Example: three listed popups, the first with two sub-popups, get 1000 (then 1001 and 1002), 1100
// and 1200. Dead entries use up no number, while a popup without a panel still does. A chain stays
// below the next listed popup up to 99 sub-popups; the 100th would share its number.
void PopupManager::SetSortOrder() {
    int counter = BaseSortOrder;
    for (const auto& listed : m_popupList) {
        if (!listed) continue;
        if (engine::UIPanel* panel = listed->Panel()) {
            panel->sortingOrder = counter;
            panel->depth = counter;
        }
        int chain = counter;
        for (BasePopup* p = listed->GetSubPopup(); p; p = p->GetSubPopup()) {
            chain += SubPopupSortOrderStep;
            if (engine::UIPanel* panel = p->Panel()) {
                panel->sortingOrder = chain;
                panel->depth = chain;
            }
        }
        counter += SortOrderStep;
    }
}

// Dead entries still in the list are counted too.
void PopupManager::PrintPopupListCount() const {
    DebugLog::Log(m_popupList.size());
}

}  // namespace hexfeast
