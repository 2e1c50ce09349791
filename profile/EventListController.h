#pragma once
// The event popup's check box: ticked, the popup stays away until the next day. The stored date
// is the profile's last-read event date; the minimum date means "show it".
#include "engine/core/Component.h"
#include "engine/ui/UIToggle.h"

namespace hexfeast {

class EventListController : public engine::Component {
  public:
    engine::Ref<engine::UIToggle> checkBox;
    bool lastValue = false;

    void Start() override;
    void OnCheckBoxChanged();

  private:
    // Set while the box takes its starting value, so that only the player's changes are stored.
    bool initialising_ = false;
};

}  // namespace hexfeast
