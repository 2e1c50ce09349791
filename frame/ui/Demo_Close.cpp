#include "frame/ui/Demo_Close.h"

#include "engine/core/SceneObject.h"

namespace hexfeast {

Demo_Close::Demo_Close() {
    // Also reachable by a passed-on tap (SendMessage).
    DeclareMessage("OnClick", &Demo_Close::OnClick);
}

void Demo_Close::OnClick() {
    if (engine::SceneObject* parent = gameObject()->parent()) parent->SetActive(false);
}

}  // namespace hexfeast
