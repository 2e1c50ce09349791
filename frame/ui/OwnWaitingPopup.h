#pragma once
// The waiting popup a panel or row raises for its own request, held by reference. The answer closes
// that very popup, whatever has opened above it meanwhile, and never someone else's.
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
    bool IsOpen() const {
        const MascotLoadingPopup* popup = popup_.get();
        return popup && !popup->isClosing();
    }
    void Close() {
        if (popup_ && !popup_->isClosing()) popup_->Destroy();
        popup_.reset();
    }

  private:
    engine::Ref<MascotLoadingPopup> popup_;
};

}  // namespace hexfeast
