#pragma once
// Base of everything that can be destroyed while others still point at it. Weak references
// (Ref<T>) share a small life token with the object and read empty once it is destroyed.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Engine;

struct LifeToken {
    bool alive = true;
};

class Object {
  public:
    Object();
    // A copy is a new object: it gets its own identity and life token.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    int64_t GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // False once the object has been destroyed (its hooks ran); the memory may still be held.
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

  protected:
    friend class Engine;
    // Marks the object destroyed: every Ref to it reads empty from now on.
    void MarkDestroyed() { token_->alive = false; }

  private:
    std::shared_ptr<LifeToken> token_;
    int64_t instanceId_;
    std::string name_;
};

// Weak reference to an Object (or a class derived from it).
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            token_ = target->lifeToken();
            ptr_ = target;
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }
    // Two references are equal when they name the same object, alive or not.
    bool operator==(const Ref& other) const { return ptr_ == other.ptr_ && token_ == other.token_; }
    bool operator==(const T* other) const { return get() == other; }
    // The raw address, also after the target died; only for identity comparisons.
    const void* address() const { return ptr_; }

  private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

}  // namespace engine
