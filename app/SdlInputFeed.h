#pragma once
// Turns SDL window events into the engine's input queue: the left mouse button is finger 0,
// touch-screen fingers follow it, keys are mapped by name, and focus changes pause the app.
#include <SDL.h>

#include "engine/ui/Input.h"

namespace hexfeast {

class SdlInputFeed {
  public:
    // Queues what the event means for the game; false for events it does not read.
    static bool Feed(const SDL_Event& event, int logicalWidth, int logicalHeight);
    static engine::KeyCode MapKey(SDL_Keycode key);
};

}  // namespace hexfeast
