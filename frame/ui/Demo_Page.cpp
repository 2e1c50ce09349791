/*
 * Passes the button's parent to HideAndShowNextSibling, for a direct click and for an "OnClick"
 * message alike.
 */
#include "frame/ui/Demo_Page.h"

#include "engine/core/SceneObject.h"
#include "frame/ui/UiUtilities.h"

namespace hexfeast {

Demo_Page::Demo_Page() {
    DeclareMessage("OnClick", &Demo_Page::OnClick);
}

void Demo_Page::OnClick() {
    UiUtilities::HideAndShowNextSibling(gameObject()->parent());
}

}  // namespace hexfeast
