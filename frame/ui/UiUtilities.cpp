/*
 * Switches scene objects on and off for buttons, doing nothing for a null target.
 */
#include "frame/ui/UiUtilities.h"

namespace hexfeast {

void UiUtilities::Enable(engine::SceneObject* target) {
    if (target) target->SetActive(true);
}

void UiUtilities::Disable(engine::SceneObject* target) {
    if (target) target->SetActive(false);
}

void UiUtilities::DemoUI(engine::SceneObject* target) {
    HideAndShowNextSibling(target);
}

void UiUtilities::HideAndShowNextSibling(engine::SceneObject* target) {
    if (!target) return;
    target->SetActive(false);
    engine::SceneObject* parent = target->parent();
    if (!parent) return;
    // Testing i + 1 keeps GetChild within range and, unlike childCount() - 1, cannot wrap round at
    // zero children.
    for (size_t i = 0; i + 1 < parent->childCount(); ++i)
        if (parent->GetChild(i) == target) parent->GetChild(i + 1)->SetActive(true);
}

}  // namespace hexfeast
