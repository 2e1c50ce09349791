#pragma once
// The game's use of the shared object pool: copies spawned at the parent's origin and recycled.
#include "engine/core/Resources.h"

namespace engine {
class SceneObject;
}

namespace hexfeast {

class PoolUtil {
  public:
    // A pooled copy re-activated, or a new one, under the parent at (0, 0, 0) with no rotation.
    static engine::SceneObject* Spawn(const engine::PrefabPtr& prefab, engine::SceneObject* parent);
    // Back to its pool (deactivated), or destroyed when it came from none.
    static void Despawn(engine::SceneObject* instance);
};

}  // namespace hexfeast
