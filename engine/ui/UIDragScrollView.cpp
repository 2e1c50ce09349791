#include "engine/ui/UIDragScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

UIScrollView* UIDragScrollView::target() {
    if (!scrollView && gameObject()) scrollView = gameObject()->GetComponentInParent<UIScrollView>();
    return scrollView.get();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* sv = target(); sv && sv->gameObject() != gameObject()) sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vec2 delta) {
    if (UIScrollView* sv = target(); sv && sv->gameObject() != gameObject()) sv->Drag(delta);
}

}  // namespace engine
