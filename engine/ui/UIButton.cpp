/*
 * Shows a button's state through its target widget's colour and sprite, and runs onClick when
 * clicked. State changes go through SetState, which swaps the sprite and starts a colour tween.
 * Whether it reacts to input depends on the component being active and its collider being enabled.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIButton* UIButton::current = nullptr;

UIButton::UIButton() {
    DeclareMessage("OnClick", &UIButton::OnClick);
}

UIWidget* UIButton::targetWidget() const {
    SceneObject* o = tweenTarget ? tweenTarget.get() : gameObject();
    return o ? o->GetComponent<UIWidget>() : nullptr;
}

void UIButton::setDefaultColor(Color c) {
    defaultColor_ = c;
    defaultKnown_ = true;
    // In another state the colour is only stored, and shows at the next return to Normal.
    if (state_ == State::Normal) ApplyColor(c, true);
}

void UIButton::Awake() {
    // A colour set before Awake wins over the widget's own. It is read before the Disabled state
    // below, which would otherwise tint the widget first and be taken for the default.
    if (!defaultKnown_)
        if (UIWidget* w = targetWidget()) {
            defaultColor_ = w->color();
            defaultKnown_ = true;
        }
    if (!isEnabled()) SetState(State::Disabled, true);
}

bool UIButton::isEnabled() const {
    if (!isActiveAndEnabled()) return false;
    auto* c = GetComponent<UIBoxCollider>();
    return c && c->enabled();
}

void UIButton::setIsEnabled(bool value) {
    if (auto* c = GetComponent<UIBoxCollider>()) c->setEnabled(value);
    SetState(value ? State::Normal : State::Disabled, false);
}

void UIButton::SetState(State state, bool instant) {
    state_ = state;
    ApplySprite(state);
    switch (state) {
        case State::Normal:
            ApplyColor(defaultColor_, instant);
            break;
        case State::Pressed:
            ApplyColor(pressedColor, instant);
            break;
        case State::Disabled:
            ApplyColor(disabledColor, instant);
            break;
    }
}

void UIButton::ApplyColor(Color target, bool instant) {
    UIWidget* w = targetWidget();
    if (!w) return;
    // The alpha stays the widget's own, so fades of the button are not undone by its state.
    TweenColor::Begin(w->gameObject(), instant ? 0.f : duration, target.WithAlpha(w->alpha()));
}

void UIButton::ApplySprite(State state) {
    // Without a pressed sprite the normal one is used, and Disabled uses it too; if that is empty
    // the widget keeps its picture.
    const std::string& name =
        state == State::Pressed && !pressedSprite.empty() ? pressedSprite : normalSprite;
    if (name.empty()) return;
    if (auto* sprite = dynamic_cast<UISprite*>(targetWidget())) sprite->spriteName = name;
}

void UIButton::OnDisable() {
    // OnPress ignores a release once the button is disabled, so without this it would still look
    // pressed when shown again.
    if (state_ == State::Pressed) SetState(State::Normal, true);
}

void UIButton::OnPress(bool pressed) {
    if (!isEnabled()) return;
    SetState(pressed ? State::Pressed : State::Normal, false);
}

void UIButton::OnClick() {
    if (!isEnabled()) return;
    // Saved and put back, so a click run from inside another button's callback leaves current
    // right for the outer one.
    UIButton* before = current;
    current = this;
    UIEventDelegate::Execute(onClick);
    current = before;
}

}  // namespace engine
