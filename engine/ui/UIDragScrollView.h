#pragma once
// Passes the presses and drags of its object's collider to a scroll view (the nearest one above
// when none is set), so rows and buttons inside a list drag the list.
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIScrollView;

class UIDragScrollView : public Copyable<UIDragScrollView>, public UIEventReceiver {
  public:
    Ref<UIScrollView> scrollView;

    UIScrollView* target();
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
};

}  // namespace engine
