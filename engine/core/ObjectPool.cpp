/*
 * Reuses copies of a prefab: Spawn takes a waiting copy or makes one, and Recycle switches it off
 * and puts it back. The marker on each copy tells Recycle which list it belongs to. The lists hold
 * weak references, so a copy destroyed elsewhere drops out when Waiting next cleans its list.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Marks a copy made by a pool, with the template it goes back to.
class PooledObject : public Copyable<PooledObject> {
  public:
    const Prefab* prefab = nullptr;
};

std::map<const Prefab*, std::vector<Ref<SceneObject>>>& Pools() {
    static std::map<const Prefab*, std::vector<Ref<SceneObject>>> pools;
    return pools;
}

std::vector<Ref<SceneObject>>& Waiting(const Prefab* prefab) {
    auto& waiting = Pools()[prefab];
    std::erase_if(waiting, [](const Ref<SceneObject>& o) { return !o || o->isBeingDestroyed(); });
    return waiting;
}

SceneObject* MakeCopy(const PrefabPtr& prefab) {
    SceneObject* copy = Instantiate(prefab);
    if (!copy) return nullptr;
    copy->AddComponent<PooledObject>()->prefab = prefab.get();
    return copy;
}

}  // namespace

// The count is a total, not an addition: with 3 waiting and count 5, two copies are made.
void ObjectPool::CreatePool(const PrefabPtr& prefab, size_t count) {
    if (!prefab) return;
    auto& waiting = Waiting(prefab.get());
    while (waiting.size() < count) {
        SceneObject* copy = MakeCopy(prefab);
        if (!copy) return;
        copy->SetActive(false);
        waiting.emplace_back(copy);
    }
}

SceneObject* ObjectPool::Spawn(const PrefabPtr& prefab, SceneObject* parent, Vec3 localPosition) {
    if (!prefab) return nullptr;
    auto& waiting = Waiting(prefab.get());
    SceneObject* copy = nullptr;
    if (!waiting.empty()) {
        // Not null, since Waiting has just removed dead entries.
        copy = waiting.back().get();
        waiting.pop_back();
    } else {
        copy = MakeCopy(prefab);
        if (!copy) return nullptr;
        // Switched off like a reused copy, so both are placed before SetActive(true) below.
        copy->SetActive(false);
    }
    copy->SetParent(parent, false);
    copy->transform().setLocalPosition(localPosition);
    copy->transform().setLocalRotationZ(0.f);
    copy->SetActive(true);
    return copy;
}

void ObjectPool::Recycle(SceneObject* instance) {
    if (!instance) return;
    auto* marker = instance->GetComponent<PooledObject>();
    if (!marker) {
        Destroy(instance);
        return;
    }
    instance->SetActive(false);
    auto& waiting = Waiting(marker->prefab);
    // Recycling twice must not list a copy twice, or two Spawns would hand out the same object.
    if (std::find(waiting.begin(), waiting.end(), Ref<SceneObject>(instance)) == waiting.end())
        waiting.emplace_back(instance);
}

size_t ObjectPool::CountPooled(const PrefabPtr& prefab) {
    return prefab ? Waiting(prefab.get()).size() : 0;
}

}  // namespace engine
