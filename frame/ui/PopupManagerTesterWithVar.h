#pragma once
// The interactive popup workbench: choose a popup kind in a drop-down list, then add it, add it as
// a sub-popup, queue it, close the topmost popup or all of them.
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace hexfeast {

class PopupManagerTesterWithVar : public engine::Component {
  public:
    engine::PrefabPtr m_classicPopup;
    engine::PrefabPtr m_confirmPopup;
    engine::PrefabPtr m_yesNoPopup;
    engine::PrefabPtr m_loadingPopup;
    engine::PrefabPtr m_notificationPopup;
    engine::PrefabPtr m_debugPopup;
    engine::PrefabPtr m_currentPopup;

    // Bound to the drop-down list's change: its value names the kind. Any other value, or no
    // drop-down list raising the change, changes nothing.
    void SetCurrentSelection();
    void TestAdd();
    void TestAddSub();
    void TestAddQueue();
    void TestDestroyToppest();
    void TestDestroyAll();

    void Awake() override;
};

}  // namespace hexfeast
