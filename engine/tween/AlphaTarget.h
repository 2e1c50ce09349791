#pragma once
// Something with an alpha that tweens can fade: the interface toolkit's widgets and panels
// implement it. An alpha target is always also an engine Object (a component), so references to
// it are weak.
#include "engine/core/Object.h"

namespace engine {

class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float value) = 0;
};

// Weak reference to an alpha target; reads empty once its object is destroyed, and is empty
// for a target that is not an engine Object.
class AlphaTargetRef {
  public:
    AlphaTargetRef() = default;
    AlphaTargetRef(std::nullptr_t) {}
    AlphaTargetRef(AlphaTarget* target);

    AlphaTarget* get() const { return object_ ? target_ : nullptr; }
    AlphaTarget* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The object that carries the alpha (the tween target of fades).
    Object* object() const { return object_.get(); }
    void reset() { *this = AlphaTargetRef(); }

  private:
    Ref<Object> object_;
    AlphaTarget* target_ = nullptr;
};

}  // namespace engine
