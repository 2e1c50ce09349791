#pragma once
// One entry of a click or change list: a component and the name of one of its declared messages
// (as a scene sets it up), or a callback bound to an object. A delegate whose target is gone does
// nothing.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine {

class UIEventDelegate {
  public:
    UIEventDelegate() = default;
    // Calls the message `method` declared by the component (Component::DeclareMessage).
    UIEventDelegate(Component* target, std::string method);
    UIEventDelegate(Callback<> callback) : callback_(std::move(callback)) {}
    template <typename T>
    UIEventDelegate(T* owner, void (T::*method)()) : callback_(owner, method) {}

    bool isValid() const;
    // Returns whether anything was called.
    bool Execute() const;
    bool operator==(const UIEventDelegate& other) const;

    const std::string& methodName() const { return method_; }
    Component* target() const { return target_.get(); }

    using List = std::vector<UIEventDelegate>;
    // Runs a snapshot of the list, so handlers may change it.
    static void Execute(const List& list);
    // Adds unless an equal delegate is already there.
    static void Add(List& list, const UIEventDelegate& d);
    // Replaces the whole list with the one delegate.
    static void Set(List& list, const UIEventDelegate& d);
    static bool Remove(List& list, const UIEventDelegate& d);

  private:
    Ref<Component> target_;
    std::string method_;
    Callback<> callback_;
};

}  // namespace engine
