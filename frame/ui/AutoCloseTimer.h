#pragma once
// The countdown of the popups that close by themselves (toast, debug text): 0 or less stays open.
#include "engine/core/Time.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

inline void StepAutoClose(float& remaining, BasePopup& popup) {
    if (!(remaining > 0.f)) return;
    const float dt = engine::Time::deltaTime();
    if (!(remaining > dt)) {
        remaining = 0.f;
        popup.Destroy();
        return;
    }
    remaining -= dt;
}

}  // namespace hexfeast
