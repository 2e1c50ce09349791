#pragma once
// Plays an effect of the sound controller when its button is clicked (by a touch or by an
// "OnClick" message). A button that is switched off does not click, so it plays nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UIEventReceiver.h"

namespace hexfeast {

class UIButtonPlaySfx : public engine::Copyable<UIButtonPlaySfx>, public engine::UIEventReceiver {
  public:
    UIButtonPlaySfx();

    std::string sfxPath = "Sound/sfx/btn_all";

    void OnClick() override;
};

}  // namespace hexfeast
