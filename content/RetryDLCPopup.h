#pragma once
// Asks, after a failed content-pack download, whether to try again; Yes posts
// "NOTIFICATION_RETRY_DLC_POPUP".
#include "content/RetryDownloadPopup.h"

namespace hexfeast {

class RetryDLCPopup : public RetryDownloadPopup {
  public:
    static constexpr const char* ClassName = "RetryDLCPopup";
    static constexpr const char* NOTIFICATION_RETRY_DLC_POPUP = "NOTIFICATION_RETRY_DLC_POPUP";

  protected:
    const char* RetryNotification() const override { return NOTIFICATION_RETRY_DLC_POPUP; }
};

}  // namespace hexfeast
