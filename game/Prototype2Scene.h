#pragma once
// The game scene "Prototype2": the round engine with its grid and touch input, the board camera,
// and the interface root with the game panel the per-jewel parts go under.
#include <string>

namespace engine {
class Scene;
}

namespace hexfeast {

class Prototype2Scene {
  public:
    static constexpr const char* kName = "Prototype2";
    // Registers the scene (and the templates it uses) with the engine.
    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace hexfeast
