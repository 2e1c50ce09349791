#pragma once
// The main scene "Main": the start-up loader, the title screen, the main menu with its top bar,
// the settings panel, the place of the result screen, and the screen director with its fader.
// The layout constants are shared with the tests, which press the buttons where a player would.
#include <functional>
#include <string>

#include "engine/geometry/Vector.h"

namespace engine {
class SceneObject;
}

namespace hexfeast {

class ScreenDirector;

class MainScene {
  public:
    static constexpr const char* kName = "Main";
    static void Register();

    // Screens that other parts of the game place beside the menu, built with each Main scene: a
    // builder gets the interface root, the screen director and the menu panel, and usually sets
    // the menu's button actions (MainPanelController::SetMenuAction) to open its screens. A name
    // given again replaces its builder; an empty builder removes the name.
    using ScreenBuilder =
        std::function<void(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu)>;
    static void AddScreens(const std::string& name, ScreenBuilder builder);

    // Interface positions (720 x 1280, origin at the centre) of the buttons a player presses.
    static constexpr engine::Vec2 kStartButton{0.f, -250.f};
    static constexpr engine::Vec2 kSettingsButton{200.f, -540.f};
    static constexpr engine::Vec2 kEventsButton{-200.f, -540.f};
    static constexpr engine::Vec2 kSettingsBack{-290.f, 560.f};
};

}  // namespace hexfeast
