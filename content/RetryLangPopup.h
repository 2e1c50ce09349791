#pragma once
// Asks, after a failed language-pack download, whether to try again. Yes posts
// "NOTIFICATION_RETRY_LANG_POPUP" (sender the popup, no data) and closes; No and the back key
// close without posting.
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class RetryLangPopup : public YesNoPopup {
  public:
    static constexpr const char* ClassName = "RetryLangPopup";
    static constexpr const char* NOTIFICATION_RETRY_LANG_POPUP = "NOTIFICATION_RETRY_LANG_POPUP";
    void OnClickButtonYes() override;
};

}  // namespace hexfeast
