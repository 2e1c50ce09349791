/*
 * Keeps one record per finger that is down and turns its movement into events on the object it
 * pressed. PointerDown hit-tests with Raycast and stores the object; moves and the lift keep going
 * to that object, wherever the finger is. Events pass through Deliver, which marks the current
 * touch, to Send, which calls the receivers. Handlers may start or end touches themselves, so each
 * delivery works on a copy of the record, never on an element of the shared vector.
 */
#include "engine/ui/InputRouter.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

float InputRouter::dragThreshold = 10.f;

namespace {

struct RouterState {
    std::vector<UITouch> touches;
    std::optional<UITouch> last;
    // Points at a copy on the stack of the function delivering the event, so it must not be kept
    // after the handler returns.
    const UITouch* current = nullptr;
};

RouterState& R() {
    static RouterState r;
    return r;
}

UITouch* FindMutable(int finger) {
    for (auto& t : R().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

Vec2 Units(SceneObject* target, Vec2 screenDelta) {
    return UIRoot::MapFor(target).ScreenDeltaToUnits(screenDelta);
}

// Delivers to the touch's pressed object with the touch marked current.
void Deliver(const UITouch& touch, const std::function<void(UIEventReceiver&)>& call) {
    SceneObject* target = touch.pressed.get();
    if (!target) return;
    // Saved and restored because a handler may cause another delivery; the outer touch is current
    // again afterwards.
    const UITouch* before = R().current;
    R().current = &touch;
    InputRouter::Send(target, call);
    R().current = before;
}

// Shared end of lift and cancel; a cancel passes no position, which rules out the click.
void EndTouch(int finger, std::optional<Vec2> liftedAt) {
    auto& touches = R().touches;
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const UITouch& t) { return t.fingerId == finger; });
    if (it == touches.end()) return;
    // Copied out first: handlers may start new touches.
    UITouch touch = *it;
    touches.erase(it);
    if (liftedAt) {
        touch.delta = *liftedAt - touch.position;
        touch.totalDelta = *liftedAt - touch.startPosition;
        touch.position = *liftedAt;
    }
    // Stored before the events go out, so handlers can already read the final positions through
    // lastTouch.
    R().last = touch;
    if (touch.dragStarted) Deliver(touch, [](UIEventReceiver& r) { r.OnDragEnd(); });
    Deliver(touch, [](UIEventReceiver& r) { r.OnPress(false); });
    // The hit test runs after OnDragEnd and OnPress(false), so it sees whatever those handlers
    // moved or disabled.
    if (liftedAt && !touch.dragStarted && touch.pressed &&
        InputRouter::Raycast(*liftedAt) == touch.pressed.get())
        Deliver(touch, [](UIEventReceiver& r) { r.OnClick(); });
}

}  // namespace

// Walks every collider and keeps the one with the greatest key. Keys compare left to right: panel
// order first, then raycast depth, then serial as the tie-break.
SceneObject* InputRouter::Raycast(Vec2 screenPoint) {
    using Key = std::tuple<UIPanel::SortKey, int, uint64_t>;
    SceneObject* best = nullptr;
    Key bestKey;
    // The touch point in each parent's space, worked out once per parent: siblings (the rows of a
    // list, the cells of a grid) share it.
    std::unordered_map<const SceneObject*, Vec3> parentPoints;
    for (UIBoxCollider* c : UIBoxCollider::list()) {
        if (!c->isActiveAndEnabled()) continue;
        SceneObject* o = c->gameObject();
        const SceneObject* parent = o->parent();
        auto it = parentPoints.find(parent);
        if (it == parentPoints.end()) {
            // Worked out from the first child met under this parent; an object without a parent is
            // tested against the world point itself.
            const Vec3 world = UIRoot::MapFor(o).ToWorld(screenPoint);
            it = parentPoints
                     .emplace(parent, parent ? parent->transform().InverseTransformPoint(world) : world)
                     .first;
        }
        // Tested before the panel lookup, so the walk up the parents is made only for colliders
        // under the point.
        if (!c->ContainsParentPoint(it->second)) continue;
        UIPanel* panel = o->GetComponentInParent<UIPanel>();
        // Outside a clipping panel's visible region a collider cannot be touched.
        if (panel && !panel->IsVisible(screenPoint)) continue;
        // Without a panel the default sort key stands in, so such a collider still competes with
        // the others.
        Key key{panel ? panel->sortKey() : UIPanel::SortKey{}, c->raycastDepth(), c->serial()};
        if (!best || key > bestKey) {
            best = o;
            bestKey = key;
        }
    }
    return best;
}

const UITouch* InputRouter::currentTouch() {
    return R().current;
}

// The pointer goes stale as soon as a touch starts or ends.
const UITouch* InputRouter::FindTouch(int fingerId) {
    return FindMutable(fingerId);
}

const std::optional<UITouch>& InputRouter::lastTouch() {
    return R().last;
}

bool InputRouter::IsPressed(const SceneObject* object) {
    for (const auto& t : R().touches)
        if (object && t.pressed.get() == object) return true;
    return false;
}

void InputRouter::Send(SceneObject* target, const std::function<void(UIEventReceiver&)>& call) {
    if (!target || !target->activeInHierarchy()) return;
    // Collected first because a handler may add, remove or disable components. Each one is checked
    // again just before its call, so an earlier receiver can stop a later one.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components())
        if (dynamic_cast<UIEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<UIEventReceiver*>(c));
    }
}

void InputRouter::PointerDown(int finger, Vec2 position) {
    // Ends the finger's earlier touch first, so it never has two records.
    if (FindMutable(finger)) PointerCancel(finger);
    UITouch t;
    t.fingerId = finger;
    t.position = t.startPosition = position;
    t.pressed = Raycast(position);
    // Added before OnPress(true) goes out, so FindTouch and IsPressed already report the touch to
    // handlers.
    R().touches.push_back(t);
    UITouch copy = t;
    Deliver(copy, [](UIEventReceiver& r) { r.OnPress(true); });
}

void InputRouter::PointerMove(int finger, Vec2 position) {
    UITouch* t = FindMutable(finger);
    if (!t) return;
    t->delta = position - t->position;
    t->totalDelta = position - t->startPosition;
    t->position = position;
    // A touch that went down on nothing is still tracked, but never becomes a drag.
    if (!t->pressed) return;
    UITouch copy = *t;
    if (!t->dragStarted) {
        // Exactly the threshold is still a tap: with 10, a move of 10 pixels returns here and 10.5
        // starts the drag.
        if (t->totalDelta.Length() <= dragThreshold) return;
        // Set on both: the record for later moves, the copy for the handlers called now.
        t->dragStarted = copy.dragStarted = true;
        Deliver(copy, [](UIEventReceiver& r) { r.OnDragStart(); });
        // The first OnDrag carries the whole way from the start. After moves of 6 and 6 pixels in
        // one direction it reports 12, so the dragged object catches up with the finger.
        Vec2 units = Units(copy.pressed.get(), copy.totalDelta);
        Deliver(copy, [units](UIEventReceiver& r) { r.OnDrag(units); });
        return;
    }
    Vec2 units = Units(copy.pressed.get(), copy.delta);
    Deliver(copy, [units](UIEventReceiver& r) { r.OnDrag(units); });
}

void InputRouter::PointerUp(int finger, Vec2 position) {
    EndTouch(finger, position);
}

void InputRouter::PointerCancel(int finger) {
    EndTouch(finger, std::nullopt);
}

// Sends no events: pressed objects get neither OnDragEnd nor OnPress(false).
void InputRouter::Clear() {
    R().touches.clear();
    R().last.reset();
    R().current = nullptr;
}

}  // namespace engine
