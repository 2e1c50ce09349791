#pragma once
// A behaviour attached to a scene object. The frame loop calls its hooks:
//   Awake      once, when the component first finds its object active in the hierarchy
//   OnEnable   after Awake and on every re-enable; OnDisable on every disable or deactivation
//   Start      once, just before the first Update, never inside the call that created it
//   Update / LateUpdate / FixedUpdate each frame (fixed steps of 0.02 s game time)
//   OnDestroy  when the component or its object is destroyed (only if Awake ran)
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component& other);
    ~Component() override;

    SceneObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }
    bool isBeingDestroyed() const { return destroying_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Tasks: owned by this component; all stop when its object is deactivated or destroyed
    // (not when only the component is disabled). A task starts running at once.
    Coroutine StartCoroutine(Task task, std::string name = {});
    void StopCoroutine(Coroutine c);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    // Delayed calls of declared messages by name, on game time.
    void Invoke(const std::string& message, float delay);
    void InvokeRepeating(const std::string& message, float delay, float rate);
    bool IsInvoking(const std::string& message) const;
    bool IsInvoking() const;
    void CancelInvoke(const std::string& message);
    void CancelInvoke();

    // Runs the handler declared under the name; false when there is none.
    bool ReceiveMessage(const std::string& message);
    bool HasMessage(const std::string& message) const;

    // Copies of components: a component type that can be copied (by templates built from scene
    // objects, or for copying one component's settings onto another) derives from Copyable<>.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual bool CopySettingsFrom(const Component& /*other*/) { return false; }

    // Shortcuts to the object's queries.
    template <typename T>
    T* GetComponent() const;

  protected:
    // Declares a message handler (for SendMessage and Invoke), e.g. DeclareMessage("OnClick", &Me::OnClick).
    template <typename T>
    void DeclareMessage(const std::string& message, void (T::*method)()) {
        messages_.emplace_back(message, [method](Component* self) { (static_cast<T*>(self)->*method)(); });
    }

  private:
    friend class SceneObject;
    friend class Engine;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    bool destroying_ = false;
    bool startQueued_ = false;
    size_t registryIndex_ = static_cast<size_t>(-1);
    std::vector<std::pair<std::string, std::function<void(Component*)>>> messages_;
};

// Adds copying to a component type: Clone builds a copy, CopySettingsFrom assigns one.
template <typename Derived, typename Base = Component>
class Copyable : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool CopySettingsFrom(const Component& other) override {
        auto* o = dynamic_cast<const Derived*>(&other);
        if (!o) return false;
        static_cast<Derived&>(*this) = *o;
        return true;
    }
};

}  // namespace engine

// The object's queries complete this header.
#include "engine/core/SceneObject.h"
