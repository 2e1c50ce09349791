#pragma once
// Accessor for a cross-scene manager: a component on an object that survives scene loads. The
// first use finds it in the loaded scenes and remembers it while it lives; GetOrCreate makes one
// (on a new surviving object named after the type) when none exists.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

template <typename T>
class Manager {
  public:
    // The living instance, or null when there is none in the loaded scenes. A miss is remembered
    // until a component is created or an object is attached somewhere, so asking often is cheap.
    static T* Find() {
        if (T* t = cached().get()) return t;
        const uint64_t generation = Engine::Get().worldGeneration();
        if (missedAt() == generation) return nullptr;
        T* found = FindObjectOfType<T>(true);
        cached() = Ref<T>(found);
        missedAt() = found ? 0 : generation;
        return found;
    }
    // Find, and keep the found manager's object across scene loads.
    static T* FindSurviving() {
        T* t = Find();
        if (t) DontDestroyOnLoad(t->gameObject());
        return t;
    }
    static T* GetOrCreate(const std::string& objectName) {
        if (T* t = Find()) return t;
        SceneObject* o = SceneObject::New(objectName);
        DontDestroyOnLoad(o);
        T* t = o->AddComponent<T>();
        cached() = Ref<T>(t);
        return t;
    }
    // Called by the manager when it is created, so later look-ups need no search.
    static void Remember(T* instance) {
        cached() = Ref<T>(instance);
        missedAt() = 0;
    }
    static void Forget(T* instance) {
        if (cached().get() == instance) cached().reset();
        missedAt() = 0;
    }

  private:
    static Ref<T>& cached() {
        static Ref<T> ref;
        return ref;
    }
    static uint64_t& missedAt() {
        static uint64_t generation = 0;
        return generation;
    }
};

}  // namespace engine
