/*
 * Places at once when the height is known, otherwise through a coroutine that calls the subclass's
 * ApplyPosition a little later.
 */
#include "frame/ui/ScreenEdgePlacement.h"

#include "frame/Utilities.h"

namespace hexfeast {

void ScreenEdgePlacement::Start() {
    if (Utilities::GetScreenHeight() != 0.f)
        ApplyPosition();
    else
        StartCoroutine(WaitForEndOfFrame(), "WaitForEndOfFrame");
}

engine::Task ScreenEdgePlacement::WaitForEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    ApplyPosition();
}

}  // namespace hexfeast
