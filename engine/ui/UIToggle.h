#pragma once
// A check box or radio button. Toggles of one group (group != 0) are exclusive: turning one on
// turns the others off. A click flips it (a grouped toggle that is on stays on unless
// optionCanBeNone). The change list runs only when the value really changes, whoever changed it,
// with `current` naming the toggle that changes. The starting value (startsActive) is taken
// silently when the toggle starts, unless code set a value before; until then the value is off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIList.h"

namespace engine {

class UIWidget;

class UIToggle : public Copyable<UIToggle>, public UIEventReceiver {
  public:
    ~UIToggle() override;

    // The toggle whose change list is running; null otherwise.
    static UIToggle* current;

    int group = 0;
    bool startsActive = false;
    bool optionCanBeNone = false;
    // Shown (alpha 1) while on, hidden (alpha 0) while off.
    Ref<UIWidget> activeSprite;
    UIEventDelegate::List onChange;

    bool value() const { return value_; }
    void setValue(bool on) { Set(on); }
    // The toggle of the group that is on, or null.
    static UIToggle* GetActiveToggle(int group);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

  private:
    friend class UIList<UIToggle>;
    static UIList<UIToggle>& registry();
    void Set(bool on);
    void ShowState();

    bool value_ = false;
    bool setByCode_ = false;
    UISlot uiSlot_;
};

}  // namespace engine
