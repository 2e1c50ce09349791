/*
 * Forwards spawning and recycling to the engine's object pool, so game code such as MagicPath need
 * not call it directly.
 */
#include "game/PoolUtil.h"

#include "engine/core/ObjectPool.h"

namespace hexfeast {

engine::SceneObject* PoolUtil::Spawn(const engine::PrefabPtr& prefab, engine::SceneObject* parent) {
    return engine::ObjectPool::Spawn(prefab, parent, {});
}

void PoolUtil::Despawn(engine::SceneObject* instance) {
    engine::ObjectPool::Recycle(instance);
}

}  // namespace hexfeast
