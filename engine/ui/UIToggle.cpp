#include "engine/ui/UIToggle.h"

#include "engine/ui/UIWidget.h"

namespace engine {

UIToggle* UIToggle::current = nullptr;

UIList<UIToggle>& UIToggle::registry() {
    static UIList<UIToggle> list;
    return list;
}

UIToggle::~UIToggle() {
    registry().Remove(this);
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* t : registry().items())
        if (t->group == group && t->value_) return t;
    return nullptr;
}

void UIToggle::Start() {
    if (!setByCode_) value_ = startsActive;
    ShowState();
}

void UIToggle::OnEnable() {
    registry().Add(this);
}

void UIToggle::OnDisable() {
    registry().Remove(this);
}

void UIToggle::OnClick() {
    if (!isActiveAndEnabled()) return;
    Set(!value_);
}

void UIToggle::ShowState() {
    if (UIWidget* w = activeSprite.get()) w->setAlpha(value_ ? 1.f : 0.f);
}

void UIToggle::Set(bool on) {
    setByCode_ = true;
    if (on == value_) return;
    // The last toggle of a group that is on cannot be turned off unless none is allowed.
    if (!on && group != 0 && !optionCanBeNone && hasAwoken() && isActiveAndEnabled()) {
        bool another = false;
        for (UIToggle* t : registry().items())
            if (t != this && t->group == group && t->value_) another = true;
        if (!another) return;
    }
    if (on && group != 0) {
        // Copied: turning others off runs their lists, which may change the registry.
        std::vector<Ref<UIToggle>> others;
        for (UIToggle* t : registry().items())
            if (t != this && t->group == group && t->value_) others.emplace_back(t);
        value_ = true;  // so the others may turn off although they are the last one on
        for (auto& t : others)
            if (t) t->Set(false);
        value_ = false;
    }
    value_ = on;
    ShowState();
    UIToggle* before = current;
    current = this;
    UIEventDelegate::Execute(onChange);
    current = before;
}

}  // namespace engine
