#pragma once
// A clickable control: runs its click list when clicked and tints its target widget by state
// (normal, pressed, disabled); a target sprite can also show a sprite of its own per state. A disabled button
// also disables its collider, so touches pass to whatever lies below it. Code may click it with
// SendMessage("OnClick"); that works only while the button is enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/geometry/Color.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UIWidget;

class UIButton : public Copyable<UIButton>, public UIEventReceiver {
  public:
    enum class State { Normal, Pressed, Disabled };

    UIButton();

    // The button whose click list is running; null otherwise.
    static UIButton* current;

    // Object whose widget is tinted; the button's own object when empty.
    Ref<SceneObject> tweenTarget;
    Color pressedColor{0.72f, 0.72f, 0.72f, 1.f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.f};
    // Seconds of the colour change.
    float duration = 0.2f;
    // Sprite names the target shows by state when it is a UISprite; empty leaves the sprite as is.
    std::string normalSprite;
    std::string pressedSprite;
    UIEventDelegate::List onClick;

    // The target's colour in the normal state (read from the widget when the button wakes).
    Color defaultColor() const { return defaultColor_; }
    void setDefaultColor(Color c);

    bool isEnabled() const;
    void setIsEnabled(bool value);
    State state() const { return state_; }
    void SetState(State state, bool instant);

    void Awake() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnClick() override;

  protected:
    UIWidget* targetWidget() const;
    virtual void ApplyColor(Color target, bool instant);
    void ApplySprite(State state);

  private:
    Color defaultColor_ = Color::White();
    bool defaultKnown_ = false;
    State state_ = State::Normal;
};

}  // namespace engine
