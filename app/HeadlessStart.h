#pragma once
// Runs without a window have no one at the title screen: once the title is idle (the splash
// over, no chain running, no popup open) the run presses its start button, as a player would.
// Between frames it waits briefly on the server's replies, so a few hundred frames cover the
// start-up road over loopback.
namespace hexfeast {

class HeadlessStart {
  public:
    // Runs the frames on the virtual clock; true when the login completed on the way.
    static bool RunFrames(int frames);
    // One frame's look at the title screen.
    static void PressStartWhenIdle();
};

}  // namespace hexfeast
