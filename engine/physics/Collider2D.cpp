/*
 * Hands colliders to Physics2D while they are enabled and answers point and segment queries for
 * circles and boxes. A segment result is the fraction of the way from origin to end at the first
 * contact: 0 when it starts inside, absent on a miss. Circles are tested in world space, boxes in
 * their own.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void Collider2D::OnEnable() {
    Physics2D::Add(this);
}
void Collider2D::OnDisable() {
    Physics2D::Remove(this);
}
void Collider2D::OnDestroy() {
    Physics2D::Remove(this);
}

float CircleCollider2D::worldRadius() const {
    const Vec3 s = transform().lossyScale();
    // The shape stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale
    // (2, -3) gives 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Vec2 CircleCollider2D::worldCenter() const {
    return transform().TransformPoint(Vec3(offset)).xy();
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    const float r = worldRadius();
    const Vec2 d = world - worldCenter();
    return Vec2::Dot(d, d) <= r * r;
}

std::optional<float> CircleCollider2D::IntersectSegment(Vec2 origin, Vec2 end) const {
    const float r = worldRadius();
    const Vec2 f = origin - worldCenter();
    const float c = Vec2::Dot(f, f) - r * r;
    if (c <= 0.f) return 0.f;
    const Vec2 d = end - origin;
    const float a = Vec2::Dot(d, d);
    // A segment of no length that starts outside misses; this also keeps the division below from
    // dividing by zero.
    if (a <= 0.f) return std::nullopt;
    const float b = 2.f * Vec2::Dot(f, d);
    const float disc = b * b - 4.f * a * c;
    if (disc < 0.f) return std::nullopt;
    // The smaller root is the entry point. From (-3, 0) to (1, 0) against a unit circle at the
    // centre, a = 16, b = -24, c = 8 and t = 0.5, which is x = -1.
    const float t = (-b - std::sqrt(disc)) / (2.f * a);
    if (t < 0.f || t > 1.f) return std::nullopt;
    return t;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    const Vec2 p = transform().InverseTransformPoint(Vec3(world)).xy() - offset;
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

std::optional<float> BoxCollider2D::IntersectSegment(Vec2 origin, Vec2 end) const {
    // In the box's own space the shape is axis-aligned: a slab test along the segment.
    const Vec2 p0 = transform().InverseTransformPoint(Vec3(origin)).xy() - offset;
    // The transform keeps fractions along a line, so t found here holds in world space too.
    const Vec2 p1 = transform().InverseTransformPoint(Vec3(end)).xy() - offset;
    const Vec2 half = size * 0.5f;
    const Vec2 d = p1 - p0;
    float lo = 0.f, hi = 1.f;
    const float start[2] = {p0.x, p0.y};
    const float dir[2] = {d.x, d.y};
    const float ext[2] = {half.x, half.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this pair of edges the segment never crosses them: it misses if it starts
        // outside, otherwise the other axis decides.
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (std::fabs(start[axis]) > ext[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-ext[axis] - start[axis]) / dir[axis];
        float t1 = (ext[axis] - start[axis]) / dir[axis];
        if (t0 > t1) std::swap(t0, t1);
        // lo is the latest entry and hi the earliest exit; once they cross, no part of the segment
        // is within both slabs.
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return std::nullopt;
    }
    return lo;
}

}  // namespace engine
