#pragma once
// Pools of inactive copies, keyed by the template they are copied from. Spawning takes a pooled
// copy (re-activated) or makes a new one; recycling deactivates a copy that came from a pool and
// keeps it for the next spawn, and destroys any other object. Pooled copies belong to the scene
// they were made in and go with it.
#include <cstddef>

#include "engine/core/Resources.h"
#include "engine/geometry/Vector.h"

namespace engine {

class SceneObject;

class ObjectPool {
  public:
    // Makes `count` inactive copies of the template ready (more are made as spawns need them).
    static void CreatePool(const PrefabPtr& prefab, size_t count);
    // A copy under the parent at the local position, with no rotation, active.
    static SceneObject* Spawn(const PrefabPtr& prefab, SceneObject* parent, Vec3 localPosition = {});
    static void Recycle(SceneObject* instance);
    // Inactive copies waiting for the template (dead ones not counted).
    static size_t CountPooled(const PrefabPtr& prefab);
};

}  // namespace engine
