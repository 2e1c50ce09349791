#pragma once
// A close button of the panel demo: a click hides the object the button sits in.
#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace hexfeast {

class Demo_Close : public engine::Copyable<Demo_Close>, public engine::UIEventReceiver {
  public:
    Demo_Close();
    void OnClick() override;
};

}  // namespace hexfeast
