#pragma once
// The main menu's sound set: registers its five effects with the sound controller before the
// menu's first frame and again whenever it is re-enabled, and on disable unregisters them and
// clears the music, so a menu switched off and on again is not left silent.
#include <array>

#include "engine/core/Component.h"

namespace hexfeast {

class MenuSoundController : public engine::Component {
  public:
    static constexpr std::array<const char*, 5> MenuEffects = {
        "Sound/sfx/btn_all", "Sound/sfx/fx_mascot_choose", "Sound/sfx/mascot_get", "Sound/sfx/fx_eat",
        "Sound/sfx/fx_camera_shutter"};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static void RegisterEffects();
};

}  // namespace hexfeast
