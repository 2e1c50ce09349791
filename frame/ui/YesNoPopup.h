#pragma once
// A dialog with a yes and a no button. The base reports nothing; derived dialogs post the answer.
// The back key answers no on the topmost one.
#include <string>

#include "engine/ui/UILabel.h"
#include "frame/ui/ClassicPopup.h"

namespace hexfeast {

class YesNoPopup : public ClassicPopup {
  public:
    static constexpr const char* ClassName = "YesNoPopup";

    engine::Ref<engine::UILabel> m_yes_button_label;
    engine::Ref<engine::UILabel> m_no_button_label;

    using ClassicPopup::SetContent;
    virtual void SetContent(const std::string& content, const std::string& yesText,
                            const std::string& noText);
    virtual void OnClickButtonYes();
    virtual void OnClickButtonNo();
    // One button left, the no button, at the horizontal centre.
    void HiddenButtonYes();

    void Awake() override;
    void Update() override;
};

}  // namespace hexfeast
