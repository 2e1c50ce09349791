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
    // The living instance, or null when there is none in the loaded scenes.
    static T* Find() {
        if (T* t = cached().get()) return t;
        T* found = FindObjectOfType<T>(true);
        cached() = Ref<T>(found);
        return found;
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
    static void Remember(T* instance) { cached() = Ref<T>(instance); }
    static void Forget(T* instance) {
        if (cached().get() == instance) cached().reset();
    }

  private:
    static Ref<T>& cached() {
        static Ref<T> ref;
        return ref;
    }
};

}  // namespace engine
