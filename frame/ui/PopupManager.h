#pragma once
// The popups of a scene: the ordered list of top-level popups (lowest first), created from the
// templates under "Prefabs/Popup/", each able to carry a chain of sub-popups drawn above it and a
// queue of popups shown when it goes. The draw order is renumbered on every addition, sub-popup
// and promotion (not on removal): listed popup i gets 1000 + 100 i, the k-th of its chain + k.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

class PopupManager : public engine::Component {
  public:
    static constexpr const char* PopupTemplatePath = "Prefabs/Popup/";
    static constexpr int BaseSortOrder = 1000;
    static constexpr int SortOrderStep = 100;
    static constexpr int SubPopupSortOrderStep = 1;
    // The sorting layer of the popups' panels unless a scene sets another.
    static constexpr const char* DefaultSortingLayer = "Popup";

    // The newest registered manager; one is made on a new object "PopupManager" when none is.
    static PopupManager* Instance();
    // Whether a manager exists; asks without making one.
    static bool AnyInstance();

    BasePopup* Add(const engine::PrefabPtr& popupTemplate, engine::SceneObject* parent = nullptr);
    // From "Prefabs/Popup/" + name, or + T::ClassName when the name is empty. Null (logged) when the
    // template is missing; callers check.
    template <typename T>
    T* Add(engine::SceneObject* parent = nullptr, const std::string& name = {}) {
        T* popup = BasePopup::CopyTemplate<T>(BasePopup::LoadTemplate(name.empty() ? T::ClassName : name),
                                              ParentOrRoot(parent));
        if (popup) Show(popup);
        return popup;
    }

    BasePopup* GetToppestPopup() const;
    // The topmost popup of class T (or derived), looking down each listed popup's chain.
    template <typename T>
    T* GetToppestPopup() const {
        for (auto it = m_popupList.rbegin(); it != m_popupList.rend(); ++it) {
            BasePopup* listed = it->get();
            if (!listed) continue;
            for (BasePopup* p = TopOf(listed); p; p = p == listed ? nullptr : Below(p))
                if (auto* t = dynamic_cast<T*>(p)) return t;
        }
        return nullptr;
    }

    BasePopup* AddSubPopup(const engine::PrefabPtr& popupTemplate, BasePopup* owner = nullptr);
    template <typename T>
    T* AddSubPopup(BasePopup* owner = nullptr) {
        if (m_popupList.empty()) return Add<T>();
        if (!owner) owner = LastListed();
        return owner ? owner->AddSubPopup<T>() : Add<T>();
    }
    BasePopup* Queue(const engine::PrefabPtr& popupTemplate, BasePopup* owner = nullptr);
    template <typename T>
    T* Queue(BasePopup* owner = nullptr) {
        if (m_popupList.empty()) return Add<T>();
        if (!owner) owner = LastListed();
        return owner ? owner->Queue<T>() : Add<T>();
    }

    void Destroy(BasePopup* popup);
    void DestroyToppestPopup();
    // What a reply does to the waiting popup it ends: closes the topmost popup only when that is a
    // waiting popup (a loading popup, not closing already); true when it did.
    bool DestroyToppestWaitingPopup();
    void DestroyAllPopup();
    bool RemovePopupFromList(BasePopup* popup);
    BasePopup* AddInitializedPopup(BasePopup* popup, engine::SceneObject* parent);
    void SetSortOrder();
    void PrintPopupListCount() const;

    // The listed popups, lowest first (dead entries read empty).
    const std::vector<engine::Ref<BasePopup>>& popupList() const { return m_popupList; }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    engine::SceneObject* popupRoot() const { return m_popupRoot.get(); }
    void setPopupRoot(engine::SceneObject* root) { m_popupRoot = root; }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::SceneObject* ParentOrRoot(engine::SceneObject* parent) const;
    BasePopup* LastListed() const;
    // Enable, list at the top, renumber.
    void Show(BasePopup* popup);
    static BasePopup* TopOf(BasePopup* listed);
    // The popup on the parent object of a chain member.
    static BasePopup* Below(BasePopup* popup);

    std::vector<engine::Ref<BasePopup>> m_popupList;
    std::string m_sortingLayerName = DefaultSortingLayer;
    engine::Ref<engine::SceneObject> m_popupRoot;
};

}  // namespace hexfeast
