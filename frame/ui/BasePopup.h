#pragma once
// What makes an object a popup: the panel whose draw order the popup manager sets, the optional
// show/hide preset, the link to the sub-popup drawn above it and to the popup queued behind it,
// and the close (input off, hide animation, object destroyed when it ends, queued popup promoted).
//
// Every popup class names its template through `ClassName` ("Prefabs/Popup/" + ClassName).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "frame/ui/TweenComponents.h"

namespace hexfeast {

class PopupManager;

class BasePopup : public engine::Component {
  public:
    static constexpr const char* ClassName = "BasePopup";

    // The panel of the own object, its sorting layer taken from the popup manager.
    engine::UIPanel* Panel();

    // Activates the object; the preset restarts its show animation.
    virtual void Enable();
    // The close: input off, hide animation, object destroyed when it ends.
    virtual void Destroy();
    virtual void DestroyDialogWithoutTween();

    // A copy of the template at the end of this popup's chain, shown and numbered.
    BasePopup* AddSubPopup(const engine::PrefabPtr& popupTemplate);
    template <typename T>
    T* AddSubPopup() {
        if (m_subPopup) return m_subPopup->AddSubPopup<T>();
        return AttachSubPopup<T>(LoadTemplate(T::ClassName));
    }
    BasePopup* GetSubPopup() const { return m_subPopup.get(); }
    // The last popup of the chain above this one; never this popup itself.
    BasePopup* GetToppestSubPopup() const;
    BasePopup* SetSubPopup(BasePopup* popup);

    // An inactive copy behind the end of this popup's chain, shown when its holder goes.
    BasePopup* Queue(const engine::PrefabPtr& popupTemplate);
    template <typename T>
    T* Queue() {
        if (m_subPopup) return m_subPopup->Queue<T>();
        if (m_queuePopup) return m_queuePopup->Queue<T>();
        return AttachQueuePopup<T>(LoadTemplate(T::ClassName));
    }
    BasePopup* GetQueuePopup() const { return m_queuePopup.get(); }

    bool isClosing() const { return m_isClosing; }
    TweenComponents* tweenComponents() const { return m_tweenComponents.get(); }

    // Loads "Prefabs/Popup/" + name; null (logged) when there is no such template.
    static engine::PrefabPtr LoadTemplate(const std::string& name);
    // Copies a template under the parent (null: the scene root) on the parent's layer; null when
    // the template is missing or its root carries no popup of class T.
    template <typename T>
    static T* CopyTemplate(const engine::PrefabPtr& popupTemplate, engine::SceneObject* parent) {
        engine::SceneObject* copy = CopyTree(popupTemplate, parent);
        if (!copy) return nullptr;
        T* popup = copy->GetComponent<T>();
        if (!popup) DiscardCopy(copy, T::ClassName);
        return popup;
    }

    void Awake() override;
    void OnDestroy() override;

  protected:
    // Activates the object without the creation hook's deactivation getting in the way (a copy
    // made under an inactive holder runs its creation hook only when it is first shown).
    void ActivateOwnObject();

    engine::Ref<BasePopup> m_subPopup;
    engine::Ref<BasePopup> m_queuePopup;
    engine::Ref<engine::UIPanel> m_panel;
    engine::Ref<TweenComponents> m_tweenComponents;
    bool m_isClosing = false;

  private:
    friend class PopupManager;
    static engine::SceneObject* CopyTree(const engine::PrefabPtr& popupTemplate, engine::SceneObject* parent);
    static void DiscardCopy(engine::SceneObject* copy, const char* className);
    BasePopup* ChainEnd();
    BasePopup* QueueEnd();
    void LinkSubPopup(BasePopup* copy);
    void LinkQueuePopup(BasePopup* copy);
    void DestroyWhenTweenEnds();

    template <typename T>
    T* AttachSubPopup(const engine::PrefabPtr& popupTemplate) {
        T* copy = CopyTemplate<T>(popupTemplate, gameObject());
        if (copy) LinkSubPopup(copy);
        return copy;
    }
    template <typename T>
    T* AttachQueuePopup(const engine::PrefabPtr& popupTemplate) {
        T* copy = CopyTemplate<T>(popupTemplate, gameObject());
        if (copy) LinkQueuePopup(copy);
        return copy;
    }

    bool m_showing = false;
};

}  // namespace hexfeast
