/*
 * Turns queued input events into per-frame touch, mouse, key and text state. The Queue functions
 * only append; once a frame the input stage hook runs ProcessQueue, which ages last frame's state,
 * applies the waiting events in order and rebuilds the public touch list. The getters then read
 * that result until the next run. Pointer events are passed on to InputRouter while the queue is
 * read, so interface handlers run from inside that loop and may call back into this code.
 * Everything shares one static State without locking, so queueing, processing and reading belong
 * on one thread.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "engine/core/Engine.h"
#include "engine/ui/InputRouter.h"

namespace engine {

namespace {

constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

// A pending flag is set only while the phase is Began; the next BeginFrame turns it into the final
// phase and clears it.
struct FingerState {
    Touch touch;
    bool pendingLift = false;  // lifted in the frame it went down: Ended shows next frame
    bool pendingCancel = false;
};

struct State {
    bool installed = false;
    std::vector<InputEvent> queue;
    std::vector<FingerState> fingers;
    // What callers see: a copy of the touches in fingers, replaced once all events of a frame are
    // applied. Handlers called during the reading still see last frame's list.
    std::vector<Touch> touches;
    // held lasts across frames; down and up mark changes and are emptied at each BeginFrame.
    std::bitset<kKeys> held, down, up;
    Vec2 mouse;
    bool mouseDown = false, mouseUp = false;
    std::string typed;       // this frame's
    std::string queuedText;  // for the next frame
};

State& S() {
    static State s;
    return s;
}

// The bitsets do not check their index, so the key must be below KeyCode::Count; callers test that
// first.
size_t K(KeyCode k) {
    return static_cast<size_t>(k);
}

FingerState* Find(int finger) {
    for (auto& f : S().fingers)
        if (f.touch.fingerId == finger) return &f;
    return nullptr;
}

// Start of a frame: last frame's lifted touches leave, moving ones become stationary.
void BeginFrame() {
    State& s = S();
    s.down.reset();
    s.up.reset();
    s.mouseDown = s.mouseUp = false;
    s.typed.clear();
    // An ended touch has been visible for one whole frame by now.
    std::erase_if(s.fingers, [](const FingerState& f) {
        return !f.pendingLift && !f.pendingCancel &&
               (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled);
    });
    for (auto& f : s.fingers) {
        f.touch.deltaPosition = {};
        // A tap within frame 1 shows Began there, becomes Ended here in frame 2 together with
        // mouseUp, and is erased in frame 3.
        if (f.pendingLift || f.pendingCancel) {
            f.touch.phase = f.pendingLift ? TouchPhase::Ended : TouchPhase::Canceled;
            f.pendingLift = f.pendingCancel = false;
            if (f.touch.fingerId == 0 && f.touch.phase == TouchPhase::Ended) s.mouseUp = true;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
    }
}

// Ends a touch both here and in the router. The router hears of it at once, even when the Ended
// phase waits a frame, so a quick tap's OnClick comes one frame before GetMouseButtonUp.
void Lift(int finger, Vec2 position, bool cancel) {
    State& s = S();
    FingerState* f = Find(finger);
    // A finger that is unknown or already finished is ignored, so a second lift raises no second
    // event.
    if (!f || f->touch.phase == TouchPhase::Ended || f->touch.phase == TouchPhase::Canceled) return;
    f->touch.deltaPosition += position - f->touch.position;
    f->touch.position = position;
    if (f->touch.phase == TouchPhase::Began) {
        (cancel ? f->pendingCancel : f->pendingLift) = true;
    } else {
        f->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        if (finger == 0 && !cancel) s.mouseUp = true;
    }
    // Last, because handlers may change the finger list and leave f dangling.
    if (cancel)
        InputRouter::PointerCancel(finger);
    else
        InputRouter::PointerUp(finger, position);
}

void Handle(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case InputEventType::PointerDown: {
            if (FingerState* old = Find(e.finger)) {
                // A finger that goes down again without lifting first: the old touch is cancelled.
                if (old->touch.phase != TouchPhase::Ended && old->touch.phase != TouchPhase::Canceled)
                    InputRouter::PointerCancel(e.finger);
                // Keeps at most one entry per finger, which Find relies on. The old entry goes at
                // once, so its Ended or Canceled phase is not shown in a later frame.
                std::erase_if(s.fingers, [&](const FingerState& f) { return f.touch.fingerId == e.finger; });
            }
            FingerState f;
            f.touch = {e.finger, e.position, {}, TouchPhase::Began};
            s.fingers.push_back(f);
            if (e.finger == 0) {
                s.mouse = e.position;
                s.mouseDown = true;
            }
            // Called after the state is updated, so a handler asking for the mouse position or
            // button gets this press.
            InputRouter::PointerDown(e.finger, e.position);
            break;
        }
        case InputEventType::PointerMove: {
            // Set before the finger lookup: the mouse also moves while nothing is pressed.
            if (e.finger == 0) s.mouse = e.position;
            FingerState* f = Find(e.finger);
            if (!f || f->pendingLift || f->pendingCancel || f->touch.phase == TouchPhase::Ended ||
                f->touch.phase == TouchPhase::Canceled)
                break;
            // Adds up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 10.
            f->touch.deltaPosition += e.position - f->touch.position;
            f->touch.position = e.position;
            // Began is kept for the whole first frame, even when the finger moves in it.
            if (f->touch.phase != TouchPhase::Began) f->touch.phase = TouchPhase::Moved;
            InputRouter::PointerMove(e.finger, e.position);
            break;
        }
        case InputEventType::PointerUp:
            if (e.finger == 0) s.mouse = e.position;
            Lift(e.finger, e.position, false);
            break;
        case InputEventType::PointerCancel:
            // A cancel event carries no position, so the touch ends where it last was.
            if (FingerState* f = Find(e.finger)) Lift(e.finger, f->touch.position, true);
            break;
        case InputEventType::KeyDown:
            if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
            // Only a change from released to held counts, so repeated KeyDown events for a held
            // key do not set down again.
            if (!s.held[K(e.key)]) s.down[K(e.key)] = true;
            s.held[K(e.key)] = true;
            break;
        case InputEventType::KeyUp:
            if (e.key == KeyCode::None || e.key == KeyCode::Count) break;
            // A key pressed and released within one frame ends with down and up both set but held
            // clear: GetKeyDown is true while GetKey is false.
            if (s.held[K(e.key)]) s.up[K(e.key)] = true;
            s.held[K(e.key)] = false;
            break;
        case InputEventType::FocusLost: {
            // The ids are collected first because Lift calls handlers that may change the finger
            // list; each finger is then looked up again.
            std::vector<int> active;
            for (auto& f : s.fingers)
                if (f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled)
                    active.push_back(f.touch.fingerId);
            for (int finger : active)
                if (FingerState* f = Find(finger)) Lift(finger, f->touch.position, true);
            // Each key still held reports GetKeyUp this frame, as if it had been released.
            s.up |= s.held;
            s.held.reset();
            if (!Engine::Get().applicationPaused()) Engine::Get().SetApplicationPaused(true);
            break;
        }
        case InputEventType::FocusGained:
            if (Engine::Get().applicationPaused()) Engine::Get().SetApplicationPaused(false);
            break;
    }
}

void RebuildTouchList() {
    State& s = S();
    s.touches.clear();
    for (const auto& f : s.fingers) s.touches.push_back(f.touch);
}

}  // namespace

// Called by Queue and QueueText, so the first queued input installs the hook; later calls do
// nothing.
void Input::EnsureInstalled() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::Get().AddStageHook(FrameStage::Input, [] { ProcessQueue(); });
    Engine::Get().AddResetListener([] { Clear(); });
}

void Input::Queue(const InputEvent& event) {
    EnsureInstalled();
    S().queue.push_back(event);
}

void Input::QueuePointerDown(Vec2 position, int finger) {
    Queue({InputEventType::PointerDown, finger, position, KeyCode::None});
}
void Input::QueuePointerMove(Vec2 position, int finger) {
    Queue({InputEventType::PointerMove, finger, position, KeyCode::None});
}
void Input::QueuePointerUp(Vec2 position, int finger) {
    Queue({InputEventType::PointerUp, finger, position, KeyCode::None});
}
void Input::QueuePointerCancel(int finger) {
    Queue({InputEventType::PointerCancel, finger, {}, KeyCode::None});
}
void Input::QueueKeyDown(KeyCode key) {
    Queue({InputEventType::KeyDown, 0, {}, key});
}
void Input::QueueKeyUp(KeyCode key) {
    Queue({InputEventType::KeyUp, 0, {}, key});
}
void Input::QueueFocus(bool focused) {
    Queue({focused ? InputEventType::FocusGained : InputEventType::FocusLost, 0, {}, KeyCode::None});
}

void Input::QueueText(const std::string& utf8) {
    EnsureInstalled();
    // Whole pieces only: a cut would leave a broken UTF-8 sequence.
    std::string& queued = S().queuedText;
    // With 250 bytes waiting, a piece of 7 is dropped whole, while a following piece of 6 still
    // fits the limit of 256.
    if (queued.size() + utf8.size() <= kMaxTextPerFrame) queued += utf8;
}

void Input::ProcessQueue() {
    // Must come before the events, or it would wipe the down and up marks they set.
    BeginFrame();
    // Handlers may queue more events; those wait for the next frame.
    std::vector<InputEvent> events;
    // Swapping also protects the loop below: a push_back from a handler goes to the emptied queue,
    // not to the vector being walked.
    events.swap(S().queue);
    for (const InputEvent& e : events) Handle(e);
    // Runs after the events, so handlers called above still find inputString empty.
    S().typed.swap(S().queuedText);
    S().queuedText.clear();
    RebuildTouchList();
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// An index out of range gives a shared default touch instead of failing; its phase reads Began, so
// compare with touchCount first.
const Touch& Input::GetTouch(int index) {
    static const Touch none{};
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : none;
}

const std::vector<Touch>& Input::touches() {
    return S().touches;
}

Vec2 Input::mousePosition() {
    return S().mouse;
}

// During a quick tap's first frame the phase is still Began, so the button reads as held although
// the finger has lifted.
bool Input::GetMouseButton(int button) {
    if (button != 0) return false;
    const FingerState* f = Find(0);
    return f && f->touch.phase != TouchPhase::Ended && f->touch.phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().mouseDown;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().mouseUp;
}

bool Input::GetKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count && S().held[K(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count && S().down[K(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count && S().up[K(key)];
}

bool Input::anyKeyDown() {
    return S().down.any();
}

const std::string& Input::inputString() {
    return S().typed;
}

// Drops everything without raising cancel or release events. The mouse position stays, and so does
// the installed flag, which keeps the hook from being added twice.
void Input::Clear() {
    State& s = S();
    s.queue.clear();
    s.fingers.clear();
    s.touches.clear();
    s.held.reset();
    s.down.reset();
    s.up.reset();
    s.mouseDown = s.mouseUp = false;
    s.typed.clear();
    s.queuedText.clear();
    InputRouter::Clear();
}

}  // namespace engine
