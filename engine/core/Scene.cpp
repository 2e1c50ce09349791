/*
 * Holds a scene's root objects. AddRoot sets the scene before refreshing, because the refresh
 * reads the scene's loaded flag; in an unloaded scene the hooks wait.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object) {
    if (!object) return nullptr;
    SceneObject* raw = object.get();
    raw->parent_ = nullptr;
    roots_.push_back(std::move(object));
    raw->SetSceneRecursive(this);
    raw->RefreshActive();
    return raw;
}

}  // namespace engine
