#pragma once
// Position, z rotation (degrees) and scale of a scene object, local to its parent; world values are
// derived through the parent chain.
#include "engine/geometry/Vector.h"

namespace engine {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    SceneObject* gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotationZ() const { return localRotationZ_; }
    void setLocalRotationZ(float degrees) { localRotationZ_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const { return TransformPointFromLocal(Vec3{}); }
    void setPosition(Vec3 world);
    float rotationZ() const;
    void setRotationZ(float degrees);
    Vec3 lossyScale() const;

    // Local point of this transform -> world, and back.
    Vec3 TransformPoint(Vec3 local) const { return TransformPointFromLocal(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    void CopyLocalFrom(const Transform& other) {
        localPosition_ = other.localPosition_;
        localRotationZ_ = other.localRotationZ_;
        localScale_ = other.localScale_;
    }

  private:
    Vec3 TransformPointFromLocal(Vec3 local) const;
    // Applies this transform's own local scale, rotation and offset to a point of its space.
    Vec3 ApplyLocal(Vec3 p) const;
    Vec3 UnapplyLocal(Vec3 p) const;

    SceneObject* owner_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0.f;
    Vec3 localScale_{1.f, 1.f, 1.f};
};

}  // namespace engine
