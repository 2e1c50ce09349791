#pragma once
// A 2D collider on a scene object: the shape that point and ray queries (Physics2D) find. It takes
// part in queries while it is enabled and its object is active; the object's layer and tag are the
// filters. The shape follows the object's world position, rotation and scale.
#include <optional>

#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"

namespace engine {

class Collider2D : public Component {
  public:
    Vec2 offset;  // centre of the shape in the object's local space

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual bool OverlapPoint(Vec2 world) const = 0;
    // Where along the segment origin -> origin + direction * distance the shape is first touched,
    // as a fraction 0..1; 0 when the origin lies inside. Absent when the segment misses it.
    virtual std::optional<float> IntersectSegment(Vec2 origin, Vec2 end) const = 0;
};

class CircleCollider2D : public Copyable<CircleCollider2D, Collider2D> {
  public:
    float radius = 0.5f;

    // The radius in world units (the larger of the two scale axes).
    float worldRadius() const;
    Vec2 worldCenter() const;
    bool OverlapPoint(Vec2 world) const override;
    std::optional<float> IntersectSegment(Vec2 origin, Vec2 end) const override;
};

class BoxCollider2D : public Copyable<BoxCollider2D, Collider2D> {
  public:
    Vec2 size{1.f, 1.f};

    bool OverlapPoint(Vec2 world) const override;
    std::optional<float> IntersectSegment(Vec2 origin, Vec2 end) const override;
};

}  // namespace engine
