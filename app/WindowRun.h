#pragma once
// Runs the frame loop in a window on the real clock, until the window closes or the frame limit:
// SDL events go to the input queue and every frame is drawn through the SDL2 renderer.
namespace hexfeast {

class WindowRun {
  public:
    // Returns the process exit code; 1 when no window can be opened.
    static int Run(int frames);
};

}  // namespace hexfeast
