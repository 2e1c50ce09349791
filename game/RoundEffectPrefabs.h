#pragma once
// The effect templates of the game scene under "Prefabs/JewelGame/": the tutorial's finger, the
// four mascot figures that stand beside the board and the mascot help's magic particle.
namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace hexfeast {

class RoundEffectPrefabs {
  public:
    // Drawn over the jewels.
    static constexpr int kFingerOrder = 40;
    static constexpr int kMascotOrder = 8;
    // Local height of a figure: on the floor below the board.
    static constexpr float kMascotY = -515.f;
    static constexpr float kLeftMascotX = -250.f;
    static constexpr float kRightMascotX = 232.f;

    // Repeated calls register the same templates again.
    static void Register();

    // Sparkles from the object: the spark picture, speeds and sizes in units of 60 world units,
    // emitting whenever the object is shown.
    struct Sparkles {
        float speed;
        float size;
        float lifetime;
        float rate;
        int order;
    };
    static engine::ParticleSystem* AddSparkles(engine::SceneObject* object, const Sparkles& look);
};

}  // namespace hexfeast
