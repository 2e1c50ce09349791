#pragma once
// Lists of actions run on the touch events of its object (a scene sets up what they do).
#include "engine/core/Component.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIEventTrigger : public Copyable<UIEventTrigger>, public UIEventReceiver {
  public:
    UIEventTrigger();

    // The trigger whose list is running; null otherwise.
    static UIEventTrigger* current;

    UIEventDelegate::List onPress;
    UIEventDelegate::List onRelease;
    UIEventDelegate::List onClick;
    UIEventDelegate::List onDragStart;
    UIEventDelegate::List onDrag;
    UIEventDelegate::List onDragEnd;

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;

  private:
    void Run(const UIEventDelegate::List& list);
};

}  // namespace engine
