/*
 * Keeps the object tree and decides when component hooks run. Each object is owned by its parent's
 * child list or its scene's root list, while parent and scene pointers are plain back references.
 * Changes to activity or place in the tree end in RefreshActive, which compares the old and new
 * state in the hierarchy and passes a change on to components, then children. Hooks may alter the
 * tree while this runs, so the loops recheck state and hold references that notice destruction.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : transform_(this) {
    setName(std::move(name));
}

SceneObject::~SceneObject() {
    // Children and components go with the object; by now their hooks have run (or never will).
    children_.clear();
    // The engine was given raw component pointers by AddComponent, so they are withdrawn before
    // the components are freed.
    for (auto& c : components_) Engine::Get().Unregister(c.get());
    components_.clear();
}

std::unique_ptr<SceneObject> SceneObject::Create(std::string name) {
    return std::make_unique<SceneObject>(std::move(name));
}

SceneObject* SceneObject::New(std::string name, SceneObject* parent) {
    auto object = Create(std::move(name));
    if (parent) return parent->AddChild(std::move(object));
    Scene* scene = Engine::Get().scenes().creationScene();
    return scene->AddRoot(std::move(object));
}

bool SceneObject::isInWorld() const {
    return scene_ && scene_->isLoaded();
}

// Changes only the object's own flag; under an inactive parent the state in the hierarchy stays
// false and no hook runs.
void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

SceneObject* SceneObject::GetChild(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// The list that holds this object's owning pointer: the parent's children, else the scene's roots.
// Null for the top of a detached tree.
std::vector<std::unique_ptr<SceneObject>>* SceneObject::OwnerList() {
    if (parent_) return &parent_->children_;
    if (scene_) return &scene_->roots_;
    return nullptr;
}

// Hands ownership to the caller and clears the parent, but leaves the scene pointer as it was; the
// caller must place the object again and update its scene.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto* list = OwnerList();
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<SceneObject> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    return self;
}

// The whole subtree must share one scene pointer, since each object asks its own whether it is in
// the world.
void SceneObject::SetSceneRecursive(Scene* scene) {
    Engine::Get().BumpWorldGeneration();
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    // Nothing to do when the parent is unchanged, including a scene root asked to become a root.
    if (newParent == parent_ && (newParent || scene_)) return;
    // Without this check the subtree would own itself in a cycle and be cut off from its scene.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("SetParent: '", name(), "' cannot become a child of its own descendant");
        return;
    }
    // World values depend on the present chain of parents, so they are read before the object is
    // detached.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotationZ();
    const Vec3 worldScale = transform_.lossyScale();
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    std::unique_ptr<SceneObject> self = DetachFromParent();
    if (!self) {
        Log::Error("SetParent: '", name(), "' is not owned by a parent or scene");
        return;
    }
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else if (targetScene) {
        targetScene->roots_.push_back(std::move(self));
    } else {
        // A detached tree has nowhere to put a new root; keep the object alive for the frame.
        Engine::Get().Bury(std::move(self));
        return;
    }
    SetSceneRecursive(targetScene);
    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotationZ(worldRot);
        // Local scale is world scale divided by the new parent's: 6 under a parent of 2 becomes 3.
        // On an axis where the parent's scale is 0, the world value is used as the local one.
        const Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0.f ? a : a / b; };
        transform_.setLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    // Comes last so that hooks see the final parent, scene and transform. A move between two
    // active parents changes no state and runs no hooks.
    RefreshActive();
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    if (!child) return nullptr;
    SceneObject* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // Scene and parent must both be set before the refresh, which may run Awake and OnEnable at
    // once.
    raw->SetSceneRecursive(scene_);
    raw->RefreshActive();
    return raw;
}

size_t SceneObject::GetSiblingIndex() const {
    auto* list = const_cast<SceneObject*>(this)->OwnerList();
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return i;
    return 0;
}

// The index is the position after the move: in A, B, C, D, moving A to 2 gives B, C, A, D. An
// index past the end means last place, and a detached object is left alone.
void SceneObject::SetSiblingIndex(size_t index) {
    auto* list = OwnerList();
    if (!list) return;
    const size_t from = GetSiblingIndex();
    if (index >= list->size()) index = list->size() - 1;
    if (from == index) return;
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(from));
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    auto* list = OwnerList();
    if (list && !list->empty()) SetSiblingIndex(list->size() - 1);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// Takes the first live child matching each segment and does not go back: for "a/b", if the first
// "a" has no "b", the result is null even when a second "a" has one. Inactive children are found
// too.
SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* node = this;
    size_t start = 0;
    while (node) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (const auto& c : node->children_)
            if (c->name() == part && !c->destroying_) {
                next = c.get();
                break;
            }
        if (!next || slash == std::string::npos) return const_cast<SceneObject*>(next);
        node = next;
        start = slash + 1;
    }
    return nullptr;
}

SceneObject* SceneObject::root() {
    SceneObject* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    // The owner is set before registration and activation so that Awake can already reach the
    // object. On an inactive object the hooks wait for RefreshActive.
    c->owner_ = this;
    components_.push_back(std::move(component));
    Engine::Get().Register(c);
    if (activeInHierarchy_) ActivateComponent(*c);
    return c;
}

void SceneObject::ActivateComponent(Component& c) {
    if (c.destroying_) return;
    if (!c.awoken_) {
        // Set before the call, so activation triggered from inside Awake does not run Awake a
        // second time.
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have deactivated the object or disabled the component.
    if (c.enabled_ && activeInHierarchy_ && !c.enableDelivered_ && !c.destroying_) {
        // Pairs the hooks: OnEnable is not repeated until DeactivateComponent has cleared this
        // flag, and OnDisable runs only after a delivered OnEnable.
        c.enableDelivered_ = true;
        c.OnEnable();
        if (!c.started_) Engine::Get().QueueStart(&c);
    }
}

void SceneObject::DeactivateComponent(Component& c) {
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisable();
    }
    // Stops the component's tasks even when it was disabled and had no OnDisable due.
    Engine::Get().tasks().StopAll(&c);
}

void SceneObject::RefreshActive() {
    // A child follows its parent's state; an object without a parent follows whether its scene is
    // loaded, so a detached tree stays inactive.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : isInWorld();
    const bool now = parentActive && activeSelf_ && !destroying_;
    if (now == activeInHierarchy_) return;
    // Stored before any hook runs, so a hook that calls SetActive compares against the new state
    // and its nested refresh works.
    activeInHierarchy_ = now;
    Ref<SceneObject> self(this);
    // Goes by index because a hook may add components and reallocate the list. One added during
    // activation has already been activated by AddComponent, and its flags keep the hooks from
    // running twice when the loop reaches it.
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component& c = *components_[i];
        if (activeInHierarchy_ != now) break;  // a hook changed the state again; it has handled the rest
        if (now)
            ActivateComponent(c);
        else
            DeactivateComponent(c);
    }
    if (!self || activeInHierarchy_ != now) return;
    // Hooks of one child may destroy or move its siblings, so the loop runs over tracked
    // references and skips those that are gone or have another parent.
    std::vector<Ref<SceneObject>> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k && k->parent_ == this) k->RefreshActive();
}

void SceneObject::SendMessage(const std::string& message) {
    // Targets are gathered first, since a handler may add or destroy components; those added
    // meanwhile do not get this message.
    std::vector<Ref<Component>> targets;
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& t : targets)
        if (t) t->ReceiveMessage(message);
}

}  // namespace engine
