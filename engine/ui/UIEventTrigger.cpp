#include "engine/ui/UIEventTrigger.h"

namespace engine {

UIEventTrigger* UIEventTrigger::current = nullptr;

UIEventTrigger::UIEventTrigger() {
    DeclareMessage("OnClick", &UIEventTrigger::OnClick);
}

void UIEventTrigger::Run(const UIEventDelegate::List& list) {
    UIEventTrigger* before = current;
    current = this;
    UIEventDelegate::Execute(list);
    current = before;
}

void UIEventTrigger::OnPress(bool pressed) {
    Run(pressed ? onPress : onRelease);
}

void UIEventTrigger::OnClick() {
    Run(onClick);
}

void UIEventTrigger::OnDragStart() {
    Run(onDragStart);
}

void UIEventTrigger::OnDrag(Vec2) {
    Run(onDrag);
}

void UIEventTrigger::OnDragEnd() {
    Run(onDragEnd);
}

}  // namespace engine
