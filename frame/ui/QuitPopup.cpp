#include "frame/ui/QuitPopup.h"

#include "engine/core/Engine.h"

namespace hexfeast {

void QuitPopup::OnClickButtonYes() {
    YesNoPopup::OnClickButtonYes();
    // Without waiting for the close animation.
    engine::Engine::Get().Quit();
}

}  // namespace hexfeast
