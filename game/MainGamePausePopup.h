#pragma once
// The dialog of a paused round: resume (cancel button, back key, background), give up (no button)
// or read the how-to-play pages (yes button, which leaves the pause open beneath them), with the
// music and effect volumes stored in the profile as their sliders move. Its answer reaches the
// round engine as "NOTIFICATION_MAIN_GAME_PAUSE_POPUP": no data to resume, "result" false to give up.
#include "engine/ui/UISlider.h"
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class MainGamePausePopup : public YesNoPopup {
  public:
    static constexpr const char* ClassName = "MainGamePausePopup";
    static constexpr const char* NOTIFICATION_MAIN_GAME_PAUSE_POPUP = "NOTIFICATION_MAIN_GAME_PAUSE_POPUP";

    engine::Ref<engine::UISlider> m_bgmSlider;
    engine::Ref<engine::UISlider> m_sfxSlider;
    bool m_bgmSliderReady = false;
    bool m_sfxSliderReady = false;

    // Registers the template "Prefabs/Popup/MainGamePausePopup".
    static void RegisterTemplates();

    void OnClickButtonYes() override;
    void OnClickButtonNo() override;
    void OnClickBg() override;
    void OnClickButtonCancel();
    void OnSliderValueChanged();
    void AddTutorialGamePopup();

    void Start() override;
    // The back key resumes (cancel), where a yes/no dialog would answer no.
    void Update() override;
};

}  // namespace hexfeast
