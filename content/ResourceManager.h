#pragma once
// Loads built-in resources by path and can keep them in a path-keyed cache, so a path asked for
// again is answered without loading. A cached miss stays cached until it is cleared. It also runs a
// queue of asynchronous loads with a completion event.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace hexfeast {

struct PendingResourceLoad {
    std::string path;
    std::string type;  // asset kind; empty for any
    std::shared_ptr<engine::ResourceRequest> request;
};

using AsyncLoadDoneHandler = engine::Callback<std::vector<PendingResourceLoad>&>;

class ResourceManager : public engine::Component {
  public:
    // The shared instance: the cached one while it lives, else the first found in the loaded scenes.
    static ResourceManager* Instance();

    engine::AssetPtr getResource(const std::string& path, const std::string& type, bool store);
    template <typename T>
    std::shared_ptr<T> getResource(const std::string& path, bool store) {
        return std::dynamic_pointer_cast<T>(getResource(path, T::Kind, store));
    }
    void storeResource(const std::string& path, engine::AssetPtr object);
    void clearResource(const std::string& path);
    void clearAllObjects();
    void addPendingObject(const std::string& path, const std::string& type = {});
    void loadAsyncPendingObjects();

    engine::Event<std::vector<PendingResourceLoad>&> OnAsyncLoadDoneDelegate;

    bool IsCached(const std::string& path) const { return cache.count(path) != 0; }
    const std::vector<PendingResourceLoad>& pending() const { return pendingLoads; }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Task loadAsynLoop();

    std::map<std::string, engine::AssetPtr> cache;
    std::vector<PendingResourceLoad> pendingLoads;
};

}  // namespace hexfeast
