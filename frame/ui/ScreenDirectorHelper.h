#pragma once
// A button that asks the screen director for a fade redirect from its from-list to its to-list.
#include "engine/core/Component.h"
#include "frame/ui/ScreenDirector.h"

namespace hexfeast {

class ScreenDirectorHelper : public engine::Component {
  public:
    engine::Ref<ScreenDirector> screenDirector;
    ScreenList fromScreens;
    ScreenList toScreens;
    bool fadeInOnNotification = false;

    ScreenDirectorHelper();
    void OnClick();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexfeast
