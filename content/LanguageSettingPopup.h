#pragma once
// The language chooser of the title screen: four language buttons (the current one marked) that
// apply at once, and a drop-down list whose choice Yes applies. Yes with nothing chosen applies
// Traditional Chinese. The choice goes to the localisation setter as the player's setting.
#include <string>

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class LanguageSettingPopup : public YesNoPopup {
  public:
    static constexpr const char* ClassName = "LanguageSettingPopup";

    engine::Ref<engine::UIPopupList> languageList;
    engine::Ref<engine::UILabel> selectedLabel;
    engine::Ref<engine::UISprite> zhHantButton, zhHansButton, enButton, jpButton;
    // Only their looks are used: the marked button takes selectedLook's, the others normalLook's.
    engine::Ref<engine::UISprite> selectedLook, normalLook;
    std::string selectedLanguage;

    void Enable() override;
    void SetLanguageSelected();
    void SetLanguageToZhHant();
    void SetLanguageToZhHans();
    void SetLanguageToEn();
    void SetLanguageToJp();
    void OnClickButtonYes() override;
    void OnClickButtonNo() override;

  private:
    void Choose(const char* language);
};

}  // namespace hexfeast
