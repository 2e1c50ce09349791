#pragma once
// The settings panel of the menu: music and effect volumes, the push switch (two toggles of one
// group), the tutorial and event list buttons, and four edge buttons on which a hidden sequence of
// taps fires the click actions set up on the panel's own object. Volumes and the push switch are
// stored in the profile; a change of the push switch is posted for the push glue.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"

namespace hexfeast {

class SettingController : public engine::Component {
  public:
    static constexpr const char* JPUSH_SET_TAG_NOTIFICATION = "JPUSH_SET_TAG_NOTIFICATION";

    engine::Ref<engine::SceneObject> layoutObjectA;
    engine::Ref<engine::SceneObject> layoutObjectB;
    engine::Ref<engine::SceneObject> layoutObjectC;
    engine::Ref<engine::SceneObject> layoutObjectD;
    engine::Ref<engine::UIToggle> pushOnToggle;
    engine::Ref<engine::UIToggle> pushOffToggle;
    engine::Ref<engine::UISlider> bgmSlider;
    engine::Ref<engine::UISlider> sfxSlider;
    // Absent until the first tap.
    std::optional<std::vector<std::string>> enteredTaps;
    std::vector<std::string> tapSequence;

    // The push tag text for the switch: the player id and ",zh_Hant" when on, "null" when off.
    static std::string PushTag(bool on, int64_t playerId);

    void OnSliderValueChanged();
    void OnCheckBoxChanged();
    void AddTutorialMainPopup();
    void AddEventPopup();
    void AddTop();
    void AddBottom();
    void AddLeft();
    void AddRight();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void AddEdgeTap(const std::string& tap);
    void FireHiddenTrigger();

    // Set while the panel gives its widgets their starting values, so that only the player's
    // changes are stored.
    bool initialising_ = false;
};

}  // namespace hexfeast
