#pragma once
// A dialog with one button. Every close is announced with "CONFIRM_POPUP_NOTIFICATION", whatever
// closed it; the back key presses the button of the topmost one.
#include <string>

#include "engine/ui/UILabel.h"
#include "frame/ui/ClassicPopup.h"

namespace hexfeast {

class ConfirmPopup : public ClassicPopup {
  public:
    static constexpr const char* ClassName = "ConfirmPopup";
    static constexpr const char* CONFIRM_POPUP_NOTIFICATION = "CONFIRM_POPUP_NOTIFICATION";

    engine::Ref<engine::UILabel> m_button_label;

    using ClassicPopup::SetContent;
    virtual void SetContent(const std::string& content, const std::string& buttonText);
    virtual void OnClickButton();

    void Destroy() override;
    void Awake() override;
    void Update() override;
};

}  // namespace hexfeast
