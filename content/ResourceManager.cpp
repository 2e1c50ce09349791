/*
 * Answers requests from a map keyed by path and fills that map either directly or from a queue of
 * asynchronous loads. The queue is filled first, then started as a whole, and a polling coroutine
 * moves finished assets into the cache in queue order.
 */
#include "content/ResourceManager.h"

#include "engine/core/Manager.h"

namespace hexfeast {

ResourceManager* ResourceManager::Instance() {
    return engine::Manager<ResourceManager>::Find();
}

void ResourceManager::Awake() {
    if (!engine::Manager<ResourceManager>::Find()) engine::Manager<ResourceManager>::Remember(this);
}

engine::AssetPtr ResourceManager::getResource(const std::string& path, const std::string& type, bool store) {
    // The path alone is the key: a hit is returned whatever type was asked for.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    engine::AssetPtr object = engine::Resources::Load(path, type);
    if (store) cache.emplace(path, object);  // a miss is cached too
    return object;
}

void ResourceManager::storeResource(const std::string& path, engine::AssetPtr object) {
    cache.emplace(path, std::move(object));  // an existing entry stays unchanged
}

void ResourceManager::clearResource(const std::string& path) {
    cache.erase(path);
}

void ResourceManager::clearAllObjects() {
    cache.clear();
    pendingLoads.clear();
}

void ResourceManager::addPendingObject(const std::string& path, const std::string& type) {
    pendingLoads.push_back({path, type, nullptr});
}

void ResourceManager::loadAsyncPendingObjects() {
    for (auto& entry : pendingLoads) entry.request = engine::Resources::LoadAsync(entry.path, entry.type);
    StartCoroutine(loadAsynLoop(), "loadAsynLoop");
}

engine::Task ResourceManager::loadAsynLoop() {
    for (size_t i = 0; i < pendingLoads.size();) {
        // Each pass waits first, so three loads that are already finished still take at least 0.15
        // seconds.
        co_await engine::WaitForSeconds(0.05f);
        if (i >= pendingLoads.size()) break;  // the queue was cleared meanwhile
        // Fetched after the wait, since additions during it may have moved the entries.
        PendingResourceLoad& entry = pendingLoads[i];
        // Queued after the start, it has no request yet: the loop would wait on it for good.
        if (!entry.request) entry.request = engine::Resources::LoadAsync(entry.path, entry.type);
        if (!entry.request->isDone()) continue;
        if (!cache.count(entry.path)) cache.emplace(entry.path, entry.request->asset);
        ++i;
    }
    // Handlers see the queue before it is emptied; after a clear during the loop they get an empty
    // list.
    if (!OnAsyncLoadDoneDelegate.empty()) OnAsyncLoadDoneDelegate.Invoke(pendingLoads);
    pendingLoads.clear();
}

void ResourceManager::OnDestroy() {
    clearAllObjects();
    OnAsyncLoadDoneDelegate.Clear();
    engine::Manager<ResourceManager>::Forget(this);
}

}  // namespace hexfeast
