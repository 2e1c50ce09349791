/*
 * Converts points, rotations and scales between a transform's local space and the world by walking
 * the parent chain. Nothing is cached, so a change to a parent shows in the next read of its
 * children. ApplyLocal and UnapplyLocal do one level each, and the other methods chain them or
 * combine the local values.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// Scales, then rotates, then offsets. With scale 2, rotation 90 and position (10, 0), the point
// (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::ApplyLocal(Vec3 p) const {
    const float sx = p.x * localScale_.x, sy = p.y * localScale_.y;
    const float r = localRotationZ_ * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {sx * c - sy * s + localPosition_.x, sx * s + sy * c + localPosition_.y,
            p.z * localScale_.z + localPosition_.z};
}

// Undoes ApplyLocal in reverse order: offset, rotation, scale. An axis with scale 0 can't be
// inverted and gives 0 instead of dividing by zero.
Vec3 Transform::UnapplyLocal(Vec3 p) const {
    const float dx = p.x - localPosition_.x, dy = p.y - localPosition_.y;
    const float r = -localRotationZ_ * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    const float rx = dx * c - dy * s, ry = dx * s + dy * c;
    auto safe = [](float v, float d) { return d == 0.f ? 0.f : v / d; };
    return {safe(rx, localScale_.x), safe(ry, localScale_.y), safe(p.z - localPosition_.z, localScale_.z)};
}

Vec3 Transform::TransformPointFromLocal(Vec3 local) const {
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->parent()) p = t->ApplyLocal(p);
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* p = parent();
    // The outermost ancestor is undone first, so each level receives a point in its parent's
    // space.
    Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    return UnapplyLocal(inParent);
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    // The local position lives in the parent's space, so this transform's own rotation and scale
    // play no part.
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    float r = 0.f;
    // The sum isn't wrapped: 350 under a parent at 20 reads 370.
    for (const Transform* t = this; t; t = t->parent()) r += t->localRotationZ_;
    return r;
}

void Transform::setRotationZ(float degrees) {
    const Transform* p = parent();
    localRotationZ_ = degrees - (p ? p->rotationZ() : 0.f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent(); t; t = t->parent()) {
        s.x *= t->localScale_.x;
        s.y *= t->localScale_.y;
        s.z *= t->localScale_.z;
    }
    return s;
}

}  // namespace engine
