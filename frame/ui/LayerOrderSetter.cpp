/*
 * Copies the configured values once, in Awake, to the panel and the skeleton on the same object;
 * either may be absent.
 */
#include "frame/ui/LayerOrderSetter.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UIPanel.h"

namespace hexfeast {

void LayerOrderSetter::Awake() {
    if (auto* panel = GetComponent<engine::UIPanel>()) {
        panel->sortingLayerName = SortingLayerName;
        panel->sortingOrder = SortingOrder;
    }
    if (auto* skeleton = GetComponent<engine::SkeletonAnimation>()) skeleton->sortingOrder = SortingOrder;
}

}  // namespace hexfeast
