#pragma once
// Touches, the mouse and keys. Events are queued (by the window loop from SDL, by tests directly)
// and read once per frame in the frame loop's input stage; the interface's press, click and drag
// events (InputRouter) are raised while they are read, before any Update of that frame.
//
// Positions are logical screen pixels, origin top-left, y down (the renderer's screen space).
// The mouse is finger 0. A touch's phase is Began in the frame it went down, Moved or Stationary
// while it is held, and Ended or Canceled in the frame it lifted; it leaves the list after that.
// A touch that goes down and lifts within one frame shows Began in that frame and Ended in the next.
#include <string>
#include <vector>

#include "engine/geometry/Vector.h"

namespace engine {

enum class KeyCode {
    None,
    Escape,  // also the device's back key
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    KeyDown,
    KeyUp,
    FocusLost,
    FocusGained
};

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    int finger = 0;
    Vec2 position;
    KeyCode key = KeyCode::None;
};

class Input {
  public:
    // Hooks the reading into the frame loop (once) and clears the state on engine resets.
    static void EnsureInstalled();

    static void Queue(const InputEvent& event);
    static void QueuePointerDown(Vec2 position, int finger = 0);
    static void QueuePointerMove(Vec2 position, int finger = 0);
    static void QueuePointerUp(Vec2 position, int finger = 0);
    static void QueuePointerCancel(int finger = 0);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    // Focus lost: every touch is cancelled, held keys are released and the app pauses.
    static void QueueFocus(bool focused);
    // Characters typed (UTF-8); at most kMaxTextPerFrame bytes a frame are kept.
    static void QueueText(const std::string& utf8);
    static constexpr size_t kMaxTextPerFrame = 256;

    // Reads the queued events; the input stage does this each frame.
    static void ProcessQueue();

    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vec2 mousePosition();
    // Mouse button 0 is finger 0: held, went down this frame, lifted this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The back key went down this frame (Escape on a desktop).
    static bool backKeyPressed() { return GetKeyDown(KeyCode::Escape); }
    static bool anyKeyDown();
    // The characters typed this frame.
    static const std::string& inputString();

    // Forgets every touch, key and queued event.
    static void Clear();
};

}  // namespace engine
