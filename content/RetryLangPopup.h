#pragma once
// Asks, after a failed language-pack download, whether to try again; Yes posts
// "NOTIFICATION_RETRY_LANG_POPUP".
#include "content/RetryDownloadPopup.h"

namespace hexfeast {

class RetryLangPopup : public RetryDownloadPopup {
  public:
    static constexpr const char* ClassName = "RetryLangPopup";
    static constexpr const char* NOTIFICATION_RETRY_LANG_POPUP = "NOTIFICATION_RETRY_LANG_POPUP";

  protected:
    const char* RetryNotification() const override { return NOTIFICATION_RETRY_LANG_POPUP; }
};

}  // namespace hexfeast
