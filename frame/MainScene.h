#pragma once
// The main scene "Main": the start-up loader, the title screen, the main menu with its top bar,
// the settings panel, the place of the result screen, and the screen director with its fader.
// The layout constants are shared with the tests, which press the buttons where a player would.
#include "engine/geometry/Vector.h"

namespace hexfeast {

class MainScene {
  public:
    static constexpr const char* kName = "Main";
    static void Register();

    // Interface positions (720 x 1280, origin at the centre) of the buttons a player presses.
    static constexpr engine::Vec2 kStartButton{0.f, -250.f};
    static constexpr engine::Vec2 kSettingsButton{200.f, -540.f};
    static constexpr engine::Vec2 kEventsButton{-200.f, -540.f};
    static constexpr engine::Vec2 kSettingsBack{-290.f, 560.f};
};

}  // namespace hexfeast
