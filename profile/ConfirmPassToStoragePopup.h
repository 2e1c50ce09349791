#pragma once
// The one-time notice that a drawn dessert not eaten waits in the storage. Its button (and the
// background, when it closes that way) closes it, remembers that the notice was shown and posts
// "NOTIFICATION_CONFIRM_PASS_TO_STORAGE_POPUP"; while it is closing, taps do nothing.
#include "frame/ui/ConfirmPopup.h"

namespace hexfeast {

class ConfirmPassToStoragePopup : public ConfirmPopup {
  public:
    static constexpr const char* ClassName = "ConfirmPassToStoragePopup";
    static constexpr const char* NOTIFICATION_CONFIRM_PASS_TO_STORAGE_POPUP =
        "NOTIFICATION_CONFIRM_PASS_TO_STORAGE_POPUP";

    void OnClickButton() override;
    void OnClickBg() override;

  private:
    void Confirm();
};

}  // namespace hexfeast
