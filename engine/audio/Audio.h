#pragma once
// The one audio back end of the run. Headless until the app chooses another: nothing is heard
// and every voice's time is stepped by the frame loop with the game clock's frame time, so tests
// and headless runs are deterministic. A window run calls UseSdlBackend once at start-up; voices
// started before a switch are lost.
#include "engine/audio/IAudioBackend.h"

namespace engine {

class Audio {
  public:
    static IAudioBackend& backend();
    // Opens the SDL2 audio device. When none opens the headless back end stays, and false comes
    // back (logged): the game then runs silent rather than failing.
    static bool UseSdlBackend();
    static void UseHeadlessBackend();
    static bool isSdlBackend();

    // Registers the clip loader with Resources and the frame-loop step. Idempotent; every entry
    // point of the audio layer calls it, so loading a clip by path works without set-up.
    static void Install();
};

}  // namespace engine
