#pragma once
// A small particle system: while emitting it sends out particles from its object's world place at
// a steady rate, each flying straight in a random direction at the start speed and fading over
// its lifetime; particles live in the world, so a moving emitter leaves a trail. It draws its
// particles as one picture each, in the world, after the world drawers of lower order.
//
// Speeds and sizes are in units of `unitScale` world units, so one system's settings read the same
// whatever the world's scale.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/Color.h"
#include "engine/geometry/Vector.h"

namespace engine {

class Renderer;

class ParticleSystem : public Copyable<ParticleSystem> {
  public:
    // Settings.
    std::string texture;     // the picture of a particle, a file under the resource folder
    float startSpeed = 1.f;  // units a second
    float startSize = 0.5f;  // units
    float startLifetime = 1.f;
    float emissionRate = 20.f;  // particles a second while emitting
    float unitScale = 1.f;      // world units per unit
    Color startColor = Color::White();
    bool emitOnEnable = true;  // emission switches on whenever the object is activated
    int drawOrder = 1;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0.f;
    };

    void SetEmission(bool on) { emitting_ = on; }
    bool isEmitting() const { return emitting_; }
    // Emission off; the particles out fly on to the end of their lives.
    void Stop() { emitting_ = false; }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Draw(Renderer& renderer) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float owed_ = 0.f;  // particles due but not yet sent out
    uint32_t seed_ = 12345u;
    int drawerId_ = 0;
    std::string textureFile_;
};

}  // namespace engine
