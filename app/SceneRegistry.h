#pragma once
// The game's scenes, registered with the engine at start-up.
#include <string>

namespace hexfeast {

class SceneRegistry {
  public:
    static void RegisterAll();
    // The scene a plain start opens.
    static std::string DefaultScene();
    // Opens a registered scene by name, as --scene does. The game scene is entered the way a game
    // enters it: the start-up loader makes the managers that live across scenes, and the game
    // loader takes a set-up record without mascots or event bonuses through the loading scene.
    static void Open(const std::string& name);
};

}  // namespace hexfeast
