#pragma once
// The game's scenes, registered with the engine at start-up.
#include <string>

namespace hexfeast {

class SceneRegistry {
  public:
    static void RegisterAll();
    // The scene a plain start opens.
    static std::string DefaultScene();
};

}  // namespace hexfeast
