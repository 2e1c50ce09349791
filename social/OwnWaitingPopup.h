#pragma once
// The waiting popup a social panel or row raises for its own request. The answer closes that very
// popup, whatever has opened above it meanwhile, and never someone else's.
#include "engine/core/Object.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

class OwnWaitingPopup {
  public:
    void Open() {
        Close();
        popup_ = PopupManager::Instance()->Add<MascotLoadingPopup>();
    }
    void Close() {
        if (popup_ && !popup_->isClosing()) popup_->Destroy();
        popup_.reset();
    }

  private:
    engine::Ref<MascotLoadingPopup> popup_;
};

}  // namespace hexfeast
