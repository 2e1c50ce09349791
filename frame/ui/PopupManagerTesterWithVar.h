#pragma once
// The interactive popup workbench: choose a popup kind, then add it, add it as a sub-popup, queue
// it, close the topmost popup or all of them. The toolkit has no drop-down list yet, so the kind is
// chosen with one button per kind, each handing its name to SetCurrentSelection.
#include <string>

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

    // Any other value changes nothing.
    void SetCurrentSelection(const std::string& value);
    void TestAdd();
    void TestAddSub();
    void TestAddQueue();
    void TestDestroyToppest();
    void TestDestroyAll();

    void Awake() override;
};

}  // namespace hexfeast
