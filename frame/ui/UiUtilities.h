#pragma once
// Actions for buttons set up in the scenes: show or hide an object, or hide it and show the
// sibling after it (the last sibling shows nothing).
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hexfeast {

class UiUtilities : public engine::Component {
  public:
    void Enable(engine::SceneObject* target);
    void Disable(engine::SceneObject* target);
    void DemoUI(engine::SceneObject* target);
    // The sibling pager behind DemoUI, for other page-turning controls.
    static void HideAndShowNextSibling(engine::SceneObject* target);
};

}  // namespace hexfeast
