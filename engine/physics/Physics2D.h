#pragma once
// Point and ray queries against the enabled 2D colliders of active objects, filtered by a layer
// mask and, when given, a tag.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/geometry/Vector.h"
#include "engine/physics/Collider2D.h"

namespace engine {

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0.f;
    float fraction = 0.f;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider along the ray (a ray that starts inside a collider hits it at distance
    // 0); on equal distances the collider enabled first. An empty hit when nothing is touched.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                uint32_t layerMask = Layers::Everything, const std::string& tag = {});
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                uint32_t layerMask = Layers::Everything,
                                                const std::string& tag = {});
    // The first collider (in the order they were enabled) holding the point, or null.
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = Layers::Everything,
                                    const std::string& tag = {});
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = Layers::Everything,
                                                    const std::string& tag = {});

    // Colliders taking part, in the order they were enabled.
    static const std::vector<Collider2D*>& colliders();

  private:
    friend class Collider2D;
    static void Add(Collider2D* c);
    static void Remove(Collider2D* c);
    static bool Passes(const Collider2D* c, uint32_t layerMask, const std::string& tag);
};

}  // namespace engine
