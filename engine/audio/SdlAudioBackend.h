#pragma once
// Audio through an SDL2 device: WAV and Ogg Vorbis clips converted to stereo float at the device rate and
// mixed in software (per-voice volume and loop) on SDL's audio thread. Time runs on the
// device, so Step does nothing.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/MixingAudioBackend.h"

namespace engine {

class SdlAudioBackend : public MixingAudioBackend {
  public:
    static constexpr int kRate = 44100;

    // Null with *error set when no audio device opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error = nullptr);
    ~SdlAudioBackend() override;

    void Step(double) override {}

  protected:
    void Lock() const override { SDL_LockAudioDevice(device_); }
    void Unlock() const override { SDL_UnlockAudioDevice(device_); }

  private:
    SdlAudioBackend() : MixingAudioBackend(kRate) {}
    static void Callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    bool initialised_ = false;
};

}  // namespace engine
