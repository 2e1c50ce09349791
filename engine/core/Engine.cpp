/*
 * Drives the frame loop and carries each destroy request through to freed memory. Step advances
 * the clock, then runs hooks, Starts, updates, tasks and delayed messages, and handles the destroy
 * queue last. Components sit in registry_, where removal leaves a null slot so that loops walking
 * it by index stay valid; Compact closes the gaps at the frame's end. Destroyed objects lose their
 * life token at once, but their memory waits in graveyard_ until Step or Reset clears it.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

Engine::Engine() = default;

Engine& Engine::Get() {
    // Never destroyed: objects may still unregister from it during static destruction.
    static Engine* instance = new Engine();
    return *instance;
}

void Engine::Reset() {
    Engine& e = Get();
    // Tasks go first, while the objects their frames point into still live. Tasks that teardown
    // hooks start below belong to objects destroyed later in the same teardown, which stops them.
    e.tasks_.Clear();
    e.scenes_.Clear();
    // The queues are emptied after the scenes, because teardown hooks can still add destroys,
    // Starts and objects to bury.
    e.pendingDestroy_.clear();
    e.pendingStart_.clear();
    e.invocations_.clear();
    e.graveyard_.clear();
    e.scenes_.FreeRetired();
    e.Compact();
    e.paused_ = false;
    e.quitRequested_ = false;
    e.targetFrameRate = -1;
    Time::state() = Time::State{};
    for (auto& listener : e.resetListeners_) listener();
}

// The size is read once, so a component created by f waits for the next pass. Walking by index
// survives a reallocation of registry_, and a null slot is a component destroyed since the last
// Compact.
template <typename F>
void Engine::ForEachUpdatable(F f) {
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) f(c);
    }
}

void Engine::Step(float dt) {
    auto& t = Time::state();
    t.frameCount++;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    // With timeScale 0 the scaled clock stands still: no fixed step comes due, while Update still
    // runs with a zero delta.
    t.deltaTime = dt * t.timeScale;
    t.time += t.deltaTime;

    RunHooks(FrameStage::Input);
    RunStarts();

    // Fixed steps use up whole portions of the accumulated time. A frame worth 2.5 steps runs two
    // and leaves half a step, which the next frame adds to. The small tolerance keeps rounding
    // error from delaying a step that is due.
    t.fixedAccumulator += t.deltaTime;
    while (t.fixedAccumulator + 1e-9 >= Time::kFixedDeltaTime) {
        t.fixedAccumulator -= Time::kFixedDeltaTime;
        t.fixedStepCount++;
        t.fixedTime += Time::kFixedDeltaTime;
        ForEachUpdatable([](Component* c) { c->FixedUpdate(); });
        tasks_.ResumeFixed(t.fixedStepCount);
    }

    ForEachUpdatable([](Component* c) { c->Update(); });
    tasks_.ResumeUpdate();
    RunInvocations();
    RunHooks(FrameStage::Tweens);
    ForEachUpdatable([](Component* c) { c->LateUpdate(); });
    RunHooks(FrameStage::Draw);
    tasks_.ResumeEndOfFrame();
    ProcessDestroys();
    scenes_.ProcessFrameEnd();
    // Memory is freed only after this frame's hooks, updates and tasks have returned.
    // DestroyImmediate has already nulled the registry slots of what is buried here.
    graveyard_.clear();
    scenes_.FreeRetired();
    Compact();
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

// The condition is tested before each frame and once after the last, so one that already holds
// runs no frame, and maxFrames 0 still tests it once.
bool Engine::RunUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(dt);
    }
    return condition();
}

// The limit of 64 rounds keeps Starts that go on queuing others from hanging the frame; the
// remainder stays in pendingStart_ for the next one.
void Engine::RunStarts() {
    // Starts queued by other Starts run in the same pass, after the call that created them.
    for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
        std::vector<Ref<Component>> batch;
        // Swapping leaves an empty queue for new entries, so QueueStart never grows the vector
        // being walked.
        batch.swap(pendingStart_);
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared even when Start is skipped below, otherwise QueueStart would refuse an
            // inactive component for good.
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.emplace_back(c);
}

// Works in two passes: due entries are copied out first, because a message handler may change
// invocations_ and break the iterator.
void Engine::RunInvocations() {
    const double now = Time::timeAsDouble();
    const int64_t frame = Time::frameCount();
    std::vector<Invocation> due;
    for (auto it = invocations_.begin(); it != invocations_.end();) {
        if (!it->owner) {
            it = invocations_.erase(it);
            continue;
        }
        // An entry also waits for a later frame than the one it recorded: with afterFrame 10 it
        // runs in frame 11 at the earliest, even with no delay.
        if (it->at <= now + 1e-9 && frame > it->afterFrame) {
            due.push_back(*it);
            if (it->rate > 0.f) {
                // The next time is counted from the planned time, not from now, so repeats don't
                // drift. Planned at 1.0 with rate 0.5 and run at 1.02, the next is due at 1.5.
                it->at += it->rate;
                ++it;
            } else {
                it = invocations_.erase(it);
            }
        } else {
            ++it;
        }
    }
    // The owner is checked again, since an earlier message in this batch may have destroyed it.
    for (auto& inv : due)
        if (Component* c = inv.owner.get()) c->ReceiveMessage(inv.message);
}

int Engine::AddStageHook(FrameStage stage, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, stage, std::move(hook)});
    return nextHookId_++;
}

void Engine::RemoveStageHook(int id) {
    if (hookDepth_ == 0) {
        std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
        return;
    }
    // The hook may be the one running: mark it, its function is destroyed after the run.
    for (auto& h : hooks_)
        if (h.id == id) h.removed = true;
}

void Engine::AddResetListener(std::function<void()> listener) {
    resetListeners_.push_back(std::move(listener));
}

void Engine::RunHooks(FrameStage stage) {
    // Hooks added during the run wait for the next one.
    const size_t count = hooks_.size();
    // Hooks may run hooks, so the depth is counted: erasing in an inner run would shift the
    // indexes of the outer loop.
    ++hookDepth_;
    for (size_t i = 0; i < count; ++i)
        if (hooks_[i].stage == stage && !hooks_[i].removed) hooks_[i].fn();
    if (--hookDepth_ == 0) std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
}

// Only queues the request; the object stays alive until ProcessDestroys finds it due. A negative
// delay counts as zero. A second request for the same object does nothing, because its Ref reads
// empty by then.
void Engine::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    pendingDestroy_.push_back({Ref<Object>(object), Time::timeAsDouble() + std::max(0.f, delay)});
}

void Engine::ProcessDestroys() {
    const double now = Time::timeAsDouble();
    std::vector<PendingDestroy> later;
    // The queue is moved out, so hooks that call Destroy add to a fresh one instead of the list
    // being walked.
    auto work = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& p : work) {
        if (!p.target) continue;
        if (p.at > now + 1e-9) {
            later.push_back(p);
            continue;
        }
        DestroyImmediate(p.target.get());
    }
    // Destroys requested by OnDestroy hooks during this pass wait for the next frame's end.
    for (auto& p : later) pendingDestroy_.push_back(p);
}

// Each hook is guarded by a flag changed before the call, so a hook that destroys the same target
// again returns early instead of running it twice.
void Engine::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->destroying_) return;
        o->destroying_ = true;
        Ref<SceneObject> self(o);
        // Own hooks first: disable, then destroy. A hook may still move a child out.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.enableDelivered_) {
                c.enableDelivered_ = false;
                c.OnDisable();
            }
        }
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroying_) continue;
            c.destroying_ = true;
            if (c.awoken_) c.OnDestroy();
            // Stopped after OnDestroy, so tasks started by that hook end too.
            tasks_.StopAll(&c);
        }
        o->activeInHierarchy_ = false;
        // The children are copied as weak references, because destroying one takes it out of
        // children_. They go last to first, and one that a hook destroyed or moved to another
        // parent is skipped.
        std::vector<Ref<SceneObject>> kids;
        for (auto& k : o->children_) kids.emplace_back(k.get());
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (*it && (*it)->parent_ == o) DestroyImmediate(it->get());
        for (auto& c : o->components_) {
            Unregister(c.get());
            c->MarkDestroyed();
        }
        o->MarkDestroyed();
        if (auto owned = o->DetachFromParent()) Bury(std::move(owned));
        return;
    }
    if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroying_) return;
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            c->OnDisable();
        }
        c->destroying_ = true;
        if (c->awoken_) c->OnDestroy();
        tasks_.StopAll(c);
        Unregister(c);
        c->MarkDestroyed();
        if (SceneObject* owner = c->owner_) {
            auto& list = owner->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                // Ownership is taken out before the erase, which would otherwise free the
                // component while its own code may still be running.
                std::unique_ptr<Component> owned = std::move(*it);
                list.erase(it);
                Bury(std::move(owned));
            }
        }
        return;
    }
    Log::Warning("DestroyImmediate: '", object->name(), "' is neither a scene object nor a component");
}

// Moves the whole tree: given a child, it takes the root and everything below it.
void Engine::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    SceneObject* r = object->root();
    if (r->scene_ == scenes_.dontDestroyOnLoadScene()) return;
    auto owned = r->DetachFromParent();
    if (!owned) return;
    Scene* target = scenes_.dontDestroyOnLoadScene();
    target->roots_.push_back(std::move(owned));
    r->SetSceneRecursive(target);
    r->RefreshActive();
}

// Tells every awoken component, active or not, on each call, even if the value is unchanged. Quit
// tells them only on its first call.
void Engine::SetApplicationPaused(bool paused) {
    paused_ = paused;
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = registry_[i]; c && c->awoken_ && !c->destroying_) c->OnApplicationPause(paused);
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    const size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = registry_[i]; c && c->awoken_ && !c->destroying_) c->OnApplicationQuit();
}

void Engine::Register(Component* c) {
    ++worldGeneration_;
    c->registryIndex_ = registry_.size();
    registry_.push_back(c);
}

// Nulls the slot instead of erasing it, since a loop may be walking registry_. A second call does
// nothing: the index is then the largest size_t and fails the range test.
void Engine::Unregister(Component* c) {
    const size_t i = c->registryIndex_;
    if (i < registry_.size() && registry_[i] == c) {
        registry_[i] = nullptr;
        registryDirty_ = true;
    }
    c->registryIndex_ = static_cast<size_t>(-1);
}

// Moves survivors down in their old order and renews their indexes: A, null, C becomes A, C, with
// C at index 1. It must not run while a loop walks registry_.
void Engine::Compact() {
    if (!registryDirty_) return;
    size_t w = 0;
    for (size_t r = 0; r < registry_.size(); ++r) {
        if (!registry_[r]) continue;
        registry_[w] = registry_[r];
        registry_[w]->registryIndex_ = w;
        ++w;
    }
    registry_.resize(w);
    registryDirty_ = false;
}

void Engine::Bury(std::unique_ptr<Object> object) {
    graveyard_.push_back(std::move(object));
}

std::vector<SceneObject*> AllRootObjects() {
    std::vector<SceneObject*> out;
    auto& sm = Engine::Get().scenes();
    for (Scene* s : sm.loadedScenes()) {
        auto r = s->roots();
        out.insert(out.end(), r.begin(), r.end());
    }
    auto p = sm.dontDestroyOnLoadScene()->roots();
    out.insert(out.end(), p.begin(), p.end());
    return out;
}

namespace {
// Searches depth first, parent before children. An inactive object hides its whole subtree unless
// includeInactive is set. With firstOnly, out must start empty, because any entry in it ends the
// search.
void CollectTagged(SceneObject* o, const std::string& tag, bool includeInactive,
                   std::vector<SceneObject*>& out, bool firstOnly) {
    if (!includeInactive && !o->activeInHierarchy()) return;
    if (o->CompareTag(tag) && !o->isBeingDestroyed()) {
        out.push_back(o);
        if (firstOnly) return;
    }
    for (SceneObject* c : o->children()) {
        CollectTagged(c, tag, includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

SceneObject* FindWithTag(const std::string& tag, bool includeInactive) {
    std::vector<SceneObject*> out;
    for (SceneObject* r : AllRootObjects()) {
        CollectTagged(r, tag, includeInactive, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag, bool includeInactive) {
    std::vector<SceneObject*> out;
    for (SceneObject* r : AllRootObjects()) CollectTagged(r, tag, includeInactive, out, false);
    return out;
}

// Splits at the first slash: "Root/Arm/Hand" looks for an active root "Root" and passes "Arm/Hand"
// to its Find. If that fails, the next root of the same name is tried. A name without a slash is
// compared with roots only.
SceneObject* FindObject(const std::string& nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    for (SceneObject* r : AllRootObjects()) {
        if (r->name() != first || !r->activeInHierarchy()) continue;
        if (slash == std::string::npos) return r;
        if (SceneObject* found = r->Find(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
