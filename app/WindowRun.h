#pragma once
// Runs the frame loop in a window on the real clock, until the window closes or the frame limit:
// SDL events go to the input queue and every frame is drawn through the SDL2 renderer.
#include <string>

namespace hexfeast {

class WindowRun {
  public:
    // Without a display SDL would fall back on a driver that shows nothing, and the game would run
    // unseen for good. False (and what to do instead in message) when there is none to open a
    // window on; a driver named in SDL_VIDEODRIVER is taken as asked for.
    static bool DisplayAvailable(std::string& message);
    // Returns the process exit code; 1 when no window can be opened.
    static int Run(int frames);
};

}  // namespace hexfeast
