#pragma once
// A page-turn button of the panel demo: a click hides its page (the button's parent) and shows the
// page after it among the page's siblings. The last page's button only hides it.
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace hexfeast {

class Demo_Page : public engine::Copyable<Demo_Page>, public engine::UIEventReceiver {
  public:
    Demo_Page();
    void OnClick() override;
};

}  // namespace hexfeast
