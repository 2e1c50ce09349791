#pragma once
// The frame loop and the life of objects. One thread. Each frame, in this order:
//   input (stage hooks) -> pending Starts -> fixed steps (FixedUpdate, fixed-step task waits)
//   -> Update -> task waits for next frame / time / conditions, Invoke calls -> tweens (stage hooks)
//   -> LateUpdate -> draw (stage hooks) -> end-of-frame task waits -> deferred destroys
//   -> scene loads and unloads complete.
// Headless runs and tests drive the loop with Step(dt) on a virtual clock.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TaskScheduler.h"

namespace engine {

class Component;
class SceneObject;
class Prefab;
template <typename T>
class Manager;

enum class FrameStage { Input, Tweens, Draw };

class Engine {
  public:
    static Engine& Get();
    // Destroys every object and scene, stops every task, resets the clock; registered scenes,
    // stage hooks and reset listeners stay. Tests call it between cases.
    static void Reset();

    // One frame of dt seconds of unscaled time.
    void Step(float dt);
    void RunFrames(int frames, float dt = 1.f / 60.f);
    // Runs frames until the condition holds or the limit passes; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames, float dt = 1.f / 60.f);

    SceneManager& scenes() { return scenes_; }
    TaskScheduler& tasks() { return tasks_; }

    int AddStageHook(FrameStage stage, std::function<void()> hook);
    void RemoveStageHook(int id);
    // Called by Reset, so engine services can drop their state.
    void AddResetListener(std::function<void()> listener);

    void Destroy(Object* object, float delay = 0.f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(SceneObject* object);

    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    int targetFrameRate = -1;

  private:
    // Bookkeeping of the object tree, called only by the engine core's own classes.
    friend class Component;
    friend class SceneObject;
    friend class SceneManager;
    template <typename T>
    friend class Manager;

    // Grows whenever a component is created or an object enters or moves within a scene, so a
    // failed search (Manager<T>) is repeated only when something new could be found.
    uint64_t worldGeneration() const { return worldGeneration_; }

    // Component registry, in creation order (the order of Update calls).
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueStart(Component* c);
    // Keeps a destroyed object's memory until the frame ends, so code running inside it is safe.
    void Bury(std::unique_ptr<Object> object);
    void BumpWorldGeneration() { ++worldGeneration_; }

    // Delayed message calls (Component::Invoke).
    struct Invocation {
        Ref<Component> owner;
        std::string message;
        double at = 0.0;
        float rate = -1.f;
        int64_t afterFrame = 0;
    };
    std::vector<Invocation>& invocations() { return invocations_; }

    Engine();
    void RunStarts();
    void RunInvocations();
    void RunHooks(FrameStage stage);
    void ProcessDestroys();
    void Compact();
    template <typename F>
    void ForEachUpdatable(F f);

    SceneManager scenes_;
    TaskScheduler tasks_;
    std::vector<Component*> registry_;
    bool registryDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    struct PendingDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    struct Hook {
        int id;
        FrameStage stage;
        std::function<void()> fn;
        bool removed = false;
    };
    // A deque keeps the running hook in place when a hook adds another; hooks removed while hooks
    // run are marked and dropped once the outermost run ends.
    std::deque<Hook> hooks_;
    int hookDepth_ = 0;
    int nextHookId_ = 1;
    std::vector<std::function<void()>> resetListeners_;
    std::vector<Invocation> invocations_;
    bool paused_ = false;
    bool quitRequested_ = false;
    uint64_t worldGeneration_ = 1;
};

// Shortcuts used throughout the game.
inline void Destroy(Object* o, float delay = 0.f) {
    Engine::Get().Destroy(o, delay);
}
inline void DestroyImmediate(Object* o) {
    Engine::Get().DestroyImmediate(o);
}
inline void DontDestroyOnLoad(SceneObject* o) {
    Engine::Get().DontDestroyOnLoad(o);
}

// Every loaded scene's root objects, the surviving ones included.
std::vector<SceneObject*> AllRootObjects();

// The first component of type T in the loaded scenes (active objects unless asked otherwise).
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (SceneObject* root : AllRootObjects())
        if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (SceneObject* root : AllRootObjects()) {
        auto found = root->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}
SceneObject* FindWithTag(const std::string& tag, bool includeInactive = false);
std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag, bool includeInactive = false);
// The first object of that name, or a path "Root/Child".
SceneObject* FindObject(const std::string& nameOrPath);

}  // namespace engine
