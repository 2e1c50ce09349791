#pragma once
// Callbacks bound to (object, member function). Two callbacks made from the same object and the
// same member function compare equal, so a callback made anew removes the one registered before.
// The owner is held weakly: a callback whose owner is gone is never called.
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// One counter for every function callback, whatever its signature.
inline int64_t NextCallbackId() {
    static int64_t next = 0;
    return ++next;
}
}  // namespace detail

template <typename... Args>
class Callback {
  public:
    Callback() = default;

    // Binds a member function of an Object-derived owner.
    template <typename T, typename R, typename... P>
    Callback(T* owner, R (T::*method)(P...)) : owner_(owner) {
        static_assert(sizeof(method) <= sizeof(key_), "member pointer too large");
        std::memcpy(key_, &method, sizeof(method));
        keySize_ = sizeof(method);
        type_ = &typeid(method);
        call_ = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
    }

    // A function owned by an object (a lambda, say). It equals only its own copies.
    template <typename F>
    static Callback Function(Object* owner, F&& fn) {
        Callback c;
        c.owner_ = Ref<Object>(owner);
        const int64_t id = detail::NextCallbackId();
        std::memcpy(c.key_, &id, sizeof(id));
        c.keySize_ = sizeof(id);
        c.type_ = &typeid(Callback);
        c.call_ = std::forward<F>(fn);
        return c;
    }

    bool empty() const { return !call_; }
    explicit operator bool() const { return !empty(); }
    bool IsOwnerAlive() const { return static_cast<bool>(owner_); }
    Object* owner() const { return owner_.get(); }

    // Calls the function when its owner is still alive; returns whether it was called.
    bool operator()(Args... args) const {
        if (!call_ || !owner_) return false;
        call_(std::forward<Args>(args)...);
        return true;
    }

    bool operator==(const Callback& other) const {
        if (empty() || other.empty()) return empty() && other.empty();
        return owner_.address() == other.owner_.address() && type_ == other.type_ &&
               keySize_ == other.keySize_ && std::memcmp(key_, other.key_, keySize_) == 0;
    }

  private:
    Ref<Object> owner_;
    unsigned char key_[2 * sizeof(void*)] = {};
    size_t keySize_ = 0;
    const std::type_info* type_ = nullptr;
    std::function<void(Args...)> call_;
};

// A multicast list of callbacks; duplicates are allowed and called once each.
template <typename... Args>
class Event {
  public:
    void Add(const Callback<Args...>& cb) {
        if (cb) callbacks_.push_back(cb);
    }
    // Removes the last entry equal to the callback, as a delegate removal does.
    void Remove(const Callback<Args...>& cb) {
        for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it) {
            if (*it == cb) {
                callbacks_.erase(std::next(it).base());
                return;
            }
        }
    }
    Event& operator+=(const Callback<Args...>& cb) {
        Add(cb);
        return *this;
    }
    Event& operator-=(const Callback<Args...>& cb) {
        Remove(cb);
        return *this;
    }
    void Clear() { callbacks_.clear(); }
    bool empty() const { return callbacks_.empty(); }
    size_t size() const { return callbacks_.size(); }

    // Calls every callback of a snapshot of the list; those whose owner is gone are dropped.
    void Invoke(Args... args) {
        std::erase_if(callbacks_, [](const Callback<Args...>& c) { return !c.IsOwnerAlive(); });
        auto snapshot = callbacks_;
        for (const auto& cb : snapshot) cb(args...);
    }
    void operator()(Args... args) { Invoke(args...); }

  private:
    std::vector<Callback<Args...>> callbacks_;
};

}  // namespace engine
