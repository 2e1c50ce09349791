/*
 * Translates one SDL event at a time into calls on the engine's input queue. Feed keeps no state,
 * so input is queued in the order in which the events are fed. Mouse and touch share the pointer
 * calls and are told apart by finger number; keys pass through MapKey, while typed text is queued
 * separately.
 */
#include "app/SdlInputFeed.h"

namespace hexfeast {

using engine::Input;
using engine::KeyCode;
using engine::Vec2;

engine::KeyCode SdlInputFeed::MapKey(SDL_Keycode key) {
    // Letters, digits and function keys are runs of consecutive codes, so the distance from the
    // first one carries over: SDLK_c is 2 after SDLK_a and becomes KeyCode::A + 2. KeyCode must
    // keep these runs unbroken and in the same order.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        // The back button of an Android device acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        default:
            return KeyCode::None;
    }
}

bool SdlInputFeed::Feed(const SDL_Event& e, int logicalWidth, int logicalHeight) {
    // With a logical size set, SDL reports mouse positions in logical pixels already.
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches and marks them SDL_TOUCH_MOUSEID. They
            // are dropped because the finger events below report the same touch, which would
            // otherwise count twice.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return false;
            Input::QueuePointerDown(Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return false;
            Input::QueuePointerUp(Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            Input::QueuePointerMove(Vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch fingers come after the mouse's finger 0; positions are 0..1 of the screen.
            const int finger = 1 + static_cast<int>(e.tfinger.fingerId % 9);
            // For ids from 0 up the finger number lies in 1 to 9: id 0 gives 1, id 10 gives 2.
            // With a logical size of 720 x 1280 a touch at (0.5, 0.25) becomes (360, 320).
            const Vec2 p{e.tfinger.x * static_cast<float>(logicalWidth),
                         e.tfinger.y * static_cast<float>(logicalHeight)};
            if (e.type == SDL_FINGERDOWN) Input::QueuePointerDown(p, finger);
            if (e.type == SDL_FINGERMOTION) Input::QueuePointerMove(p, finger);
            if (e.type == SDL_FINGERUP) Input::QueuePointerUp(p, finger);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats its down event. The repeats count as read but are not queued, so
            // the game gets one down for each press.
            if (e.key.repeat) return true;
            const KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) return false;
            if (e.type == SDL_KEYDOWN)
                Input::QueueKeyDown(k);
            else
                Input::QueueKeyUp(k);
            return true;
        }
        case SDL_TEXTINPUT:
            // Typed text comes as UTF-8, after keyboard layout and input method, so it can hold
            // characters that no KeyCode stands for.
            Input::QueueText(e.text.text);
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::QueueFocus(false);
                return true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Input::QueueFocus(true);
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace hexfeast
