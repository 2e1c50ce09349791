/*
 * Queues scene changes and carries them out at the end of the frame, so the scenes are not
 * replaced in the middle of an update. ProcessFrameEnd takes the queue, advances asynchronous
 * loads and calls Unload or Activate. Unloaded scenes move to a retired list until FreeRetired,
 * because destroyed objects still hold raw pointers to them. The scene for surviving objects is
 * kept apart from the loaded list, so replacing scenes leaves it alone.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// Starting from zero, progress goes 0.45, then 0.9, so an allowed load activates in the second
// pass that handles it.
constexpr float kLoadStepPerFrame = 0.45f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager() {
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->loaded_ = true;
    auto initial = std::make_unique<Scene>("Untitled");
    initial->loaded_ = true;
    active_ = initial.get();
    loaded_.push_back(std::move(initial));
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
    return builders_.count(name) != 0;
}

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

// Only the name is checked now; the load itself waits in the queue, and several requests in one
// frame are carried out in the order they were made.
bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named '", name, "'");
        return false;
    }
    pending_.push_back({Pending::Kind::Load, name, false, false, nullptr});
    return true;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named '", name, "'");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Kind::Load, name, additive, true, op});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene || loaded_.size() <= 1) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({Pending::Kind::Unload, name, false, true, op});
    return op;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : loaded_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : loaded_) out.push_back(s.get());
    return out;
}

void SceneManager::Unload(Scene* scene) {
    const std::string name = scene->name();
    auto roots = scene->roots();
    // Destroys from the last root to the first, over a copied list, so removing a root from the
    // scene does not disturb the loop.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Engine::Get().DestroyImmediate(*it);
    scene->loaded_ = false;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == scene; });
    if (it != loaded_.end()) {
        // Destroyed objects still point at their scene until the frame's end: keep it till then.
        retired_.push_back(std::move(*it));
        loaded_.erase(it);
    }
    // The first remaining scene takes over as active; with none left it is null until Activate or
    // Clear sets a new one.
    if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    sceneUnloaded.Invoke(name);
}

// Builds the scene while it is still marked unloaded, so objects the builder adds run no hooks
// half-way through. Marking it loaded and refreshing each root then starts them together.
void SceneManager::Activate(const std::string& name, bool additive) {
    if (!additive) {
        while (!loaded_.empty()) Unload(loaded_.back().get());
    }
    auto scene = std::make_unique<Scene>(name);
    Scene* raw = scene.get();
    loaded_.push_back(std::move(scene));
    Scene* previousBuilding = building_;
    // Sends new root objects to this scene while the builder runs; the former value is put back
    // afterwards, so nested builds work.
    building_ = raw;
    builders_[name](*raw);
    building_ = previousBuilding;
    // An additive load leaves the active scene as it is, unless there is none.
    if (!additive || !active_) active_ = raw;
    raw->loaded_ = true;
    Engine::Get().BumpWorldGeneration();  // its objects are findable from now on
    // Must follow setting the loaded flag: a root counts as in the world only when its scene is
    // loaded.
    for (auto* root : raw->roots()) root->RefreshActive();
    sceneLoaded.Invoke(name);
}

void SceneManager::ProcessFrameEnd() {
    std::vector<Pending> work;
    // Requests made by hooks or listeners during this pass land in the emptied queue and wait for
    // the next frame, so the loop's list does not change under it.
    work.swap(pending_);
    for (auto& p : work) {
        if (p.kind == Pending::Kind::Unload) {
            // Looked up again by name, as the scene may have gone since the request; the operation
            // finishes either way.
            if (Scene* s = GetSceneByName(p.name)) Unload(s);
            p.op->Finish();
            continue;
        }
        if (p.async) {
            if (p.op->progress() < kHeldProgress)
                p.op->SetProgress(std::min(kHeldProgress, p.op->progress() + kLoadStepPerFrame));
            if (p.op->progress() < kHeldProgress || !p.op->allowSceneActivation) {
                pending_.push_back(p);  // not ready, or activation held: try again next frame
                continue;
            }
        }
        Activate(p.name, p.additive);
        if (p.op) p.op->Finish();
    }
}

// Call this only when no destroyed object can still reach its old scene.
void SceneManager::FreeRetired() {
    retired_.clear();
}

// Drops queued changes first, then empties the loaded scenes and the surviving objects. Registered
// builders and the persistent scene itself are kept.
void SceneManager::Clear() {
    pending_.clear();
    while (!loaded_.empty()) Unload(loaded_.back().get());
    auto roots = persistent_->roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Engine::Get().DestroyImmediate(*it);
    auto initial = std::make_unique<Scene>("Untitled");
    initial->loaded_ = true;
    active_ = initial.get();
    loaded_.push_back(std::move(initial));
}

}  // namespace engine
