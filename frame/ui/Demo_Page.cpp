#include "frame/ui/Demo_Page.h"

#include "engine/core/SceneObject.h"

namespace hexfeast {

Demo_Page::Demo_Page() {
    DeclareMessage("OnClick", &Demo_Page::OnClick);
}

void Demo_Page::OnClick() {
    engine::SceneObject* page = gameObject()->parent();
    if (!page) return;
    page->SetActive(false);
    engine::SceneObject* holder = page->parent();
    if (!holder) return;
    const size_t next = page->GetSiblingIndex() + 1;
    if (next < holder->childCount()) holder->GetChild(next)->SetActive(true);
}

}  // namespace hexfeast
