#pragma once
// A component's reference to a tween it built. When a component's settings are copied onto
// another (Copyable), the handle is not: the copy builds its own tweens.
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

template <typename T = Tween>
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(std::shared_ptr<T> tween) : tween_(std::move(tween)) {}
    TweenHandle(const TweenHandle&) {}
    TweenHandle& operator=(const TweenHandle& other) {
        if (this != &other) {
            // Copying a component's settings leaves this component's own tween alone.
        }
        return *this;
    }
    TweenHandle& operator=(std::shared_ptr<T> tween) {
        tween_ = std::move(tween);
        return *this;
    }

    T* get() const { return tween_.get(); }
    T* operator->() const { return tween_.get(); }
    explicit operator bool() const { return static_cast<bool>(tween_); }
    const std::shared_ptr<T>& ptr() const { return tween_; }
    operator TweenPtr() const { return tween_; }
    void reset() { tween_.reset(); }
    bool operator==(const TweenHandle& other) const { return tween_ == other.tween_; }

  private:
    std::shared_ptr<T> tween_;
};

}  // namespace engine
