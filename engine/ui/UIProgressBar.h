#pragma once
// A bar showing a value from 0 to 1: a filled foreground sprite takes the value as its fill amount,
// any other foreground widget is resized along the fill direction (its pivot should sit on the
// start edge), and a thumb is placed along the bar. The change list runs only when the value really
// changes, with `current` naming the bar.
#include "engine/core/Component.h"
#include "engine/ui/UIEventDelegate.h"

namespace engine {

class UIWidget;
class SceneObject;

class UIProgressBar : public Copyable<UIProgressBar> {
  public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // The bar whose change list is running; null otherwise.
    static UIProgressBar* current;

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    Ref<SceneObject> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // 0 or 1: any value; otherwise values snap to that many evenly spaced steps.
    int numberOfSteps = 0;
    UIEventDelegate::List onChange;

    float value() const { return value_; }
    void setValue(float v);
    // Shows the value on the foreground and the thumb again.
    void ForceUpdate();

    void Awake() override;

  protected:
    bool horizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool inverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    // The widget whose rect is the bar's whole extent.
    UIWidget* extentWidget() const;

  private:
    float Snap(float v) const;

    float value_ = 1.f;
    Vec2 fullSize_;
    bool fullSizeKnown_ = false;
};

}  // namespace engine
