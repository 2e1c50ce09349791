#pragma once
// Asks, after a failed pack download, whether to try again. Yes posts the kind's retry
// notification (sender the popup, no data) and closes; No and the back key close without posting.
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class RetryDownloadPopup : public YesNoPopup {
  public:
    void OnClickButtonYes() override;

  protected:
    virtual const char* RetryNotification() const = 0;
};

}  // namespace hexfeast
