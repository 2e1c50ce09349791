#pragma once
// Audio for headless runs and tests: nothing is heard; each voice's time runs on the clock
// the frame loop steps it with, so clips end and loop exactly as the game clock says.
#include "engine/audio/MixingAudioBackend.h"

namespace engine {

class HeadlessAudioBackend : public MixingAudioBackend {
  public:
    HeadlessAudioBackend() : MixingAudioBackend(0) {}
    void Step(double dt) override { mixer_.Advance(dt); }
};

}  // namespace engine
