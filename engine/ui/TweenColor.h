#pragma once
// Tweens the colour of the widget on its object from `from` to `to`; played forward it goes toward
// `to`, in reverse back toward `from` (InterfaceTween gives the direction and the finished event).
#include "engine/core/SceneObject.h"
#include "engine/geometry/Color.h"
#include "engine/tween/InterfaceTween.h"

namespace engine {

class UIWidget;

class TweenColor : public Copyable<TweenColor, InterfaceTween> {
  public:
    Color from = Color::White();
    Color to = Color::White();

    // The current colour of the widget (white when there is none).
    Color value() const;
    // Starts a tween of the object's widget colour from its current colour to `to` (adding the
    // component when the object has none). A duration of 0 sets the colour at once.
    static TweenColor* Begin(SceneObject* object, float duration, Color to);

  protected:
    void Apply(float factor) override;

  private:
    UIWidget* widget() const;
};

}  // namespace engine
