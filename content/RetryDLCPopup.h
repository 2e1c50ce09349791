#pragma once
// Asks, after a failed content-pack download, whether to try again. Yes posts
// "NOTIFICATION_RETRY_DLC_POPUP" (sender the popup, no data) and closes; No and the back key
// close without posting.
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class RetryDLCPopup : public YesNoPopup {
  public:
    static constexpr const char* ClassName = "RetryDLCPopup";
    static constexpr const char* NOTIFICATION_RETRY_DLC_POPUP = "NOTIFICATION_RETRY_DLC_POPUP";
    void OnClickButtonYes() override;
};

}  // namespace hexfeast
