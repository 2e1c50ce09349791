/*
 * Carries out a component's enabling, tasks, delayed calls and messages, mostly by passing them to
 * the Engine singleton. Tasks and invocations live in the engine's shared lists and are matched to
 * a component by its pointer. Messages live in the component itself, and a delayed call must name
 * one that is already declared.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// The copy has no owner and starts with fresh life flags. The message handlers can be shared
// because they receive the component as an argument rather than holding a pointer to the original.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), messages_(other.messages_) {}

Component& Component::operator=(const Component& other) {
    // Settings only: the owner, the life state and the enabled flag stay with this component.
    Object::operator=(other);
    return *this;
}

Component::~Component() {
    Engine::Get().Unregister(this);
}

// The component must be attached to an object, as owner_ is not tested.
Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroying_;
}

// On an inactive object, or during destruction, only the flag changes and no hook runs. OnDisable
// is called only if an enable was delivered before.
void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return;
    if (value) {
        owner_->ActivateComponent(*this);
    } else if (enableDelivered_) {
        // Cleared before the hook, so that a call to setEnabled from inside OnDisable finds the
        // state already settled.
        enableDelivered_ = false;
        OnDisable();
    }
}

Coroutine Component::StartCoroutine(Task task, std::string name) {
    if (!task.valid()) return {};
    // The component's own enabled flag is not asked: a disabled component on an active object may
    // start tasks.
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
        Log::Warning("StartCoroutine: '", name, "' not started: object '", owner_ ? owner_->name() : "?",
                     "' is inactive");
        return {};
    }
    return Engine::Get().tasks().Start(this, std::move(task), std::move(name));
}

void Component::StopCoroutine(Coroutine c) {
    Engine::Get().tasks().Stop(c);
}
void Component::StopCoroutine(const std::string& name) {
    Engine::Get().tasks().Stop(this, name);
}
void Component::StopAllCoroutines() {
    Engine::Get().tasks().StopAll(this);
}

// A single call is queued through the repeating path with a rate of -1.
void Component::Invoke(const std::string& message, float delay) {
    InvokeRepeating(message, delay, -1.f);
}

void Component::InvokeRepeating(const std::string& message, float delay, float rate) {
    if (!HasMessage(message)) {
        Log::Warning("Invoke: '", message, "' is not a message of '", owner_ ? owner_->name() : "?", "'");
        return;
    }
    // A negative delay counts as zero: at game time 10, a delay of 1.5 is due at 11.5 and one of
    // -2 at 10. Repeated requests are not merged, so asking twice queues two entries.
    Engine::Get().invocations().push_back({Ref<Component>(this), message,
                                           Time::timeAsDouble() + std::max(0.f, delay), rate,
                                           Time::frameCount()});
}

bool Component::IsInvoking(const std::string& message) const {
    for (const auto& i : Engine::Get().invocations())
        if (i.owner.get() == this && i.message == message) return true;
    return false;
}

bool Component::IsInvoking() const {
    for (const auto& i : Engine::Get().invocations())
        if (i.owner.get() == this) return true;
    return false;
}

// Removes every queued entry of this component with that message, not just one.
void Component::CancelInvoke(const std::string& message) {
    std::erase_if(Engine::Get().invocations(),
                  [&](const Engine::Invocation& i) { return i.owner.get() == this && i.message == message; });
}

void Component::CancelInvoke() {
    std::erase_if(Engine::Get().invocations(),
                  [&](const Engine::Invocation& i) { return i.owner.get() == this; });
}

bool Component::HasMessage(const std::string& message) const {
    return std::any_of(messages_.begin(), messages_.end(), [&](const auto& m) { return m.first == message; });
}

bool Component::ReceiveMessage(const std::string& message) {
    // The first handler declared under the name wins. The loop returns straight after the call,
    // since messages_ may be gone by then.
    for (auto& [name, handler] : messages_)
        if (name == message) {
            auto fn = handler;  // the handler may destroy this component
            fn(this);
            return true;
        }
    return false;
}

}  // namespace engine
