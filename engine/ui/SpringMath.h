#pragma once
// Frame-rate independent springs and damping: the same total movement whatever the frame times.
#include <cmath>

namespace engine {

// Share of the remaining distance a spring of `strength` covers in `dt` seconds (0..1).
inline float SpringFactor(float strength, float dt) {
    if (dt <= 0.f) return 0.f;
    if (dt > 1.f) dt = 1.f;
    // Per millisecond the spring covers strength / 1000 of what is left.
    const float perMs = 1.f - strength * 0.001f;
    if (perMs <= 0.f) return 1.f;
    return 1.f - std::pow(perMs, dt * 1000.f);
}

// Exponential decay of a speed at `rate` per second over dt: the distance covered and the speed left.
struct Decay {
    float distanceFactor;  // distance = speed * distanceFactor
    float speedFactor;     // speed after = speed * speedFactor
};
inline Decay DecayOver(float rate, float dt) {
    if (rate <= 0.f) return {dt, 1.f};
    const float keep = std::exp(-rate * dt);
    return {(1.f - keep) / rate, keep};
}

}  // namespace engine
