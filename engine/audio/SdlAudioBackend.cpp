/*
 * Opens a stereo float output device and feeds it from the shared mixer. Open builds the object
 * first, so that a failure at either step is undone by the destructor according to device_ and
 * initialised_.
 */
#include "engine/audio/SdlAudioBackend.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
    std::unique_ptr<SdlAudioBackend> self(new SdlAudioBackend());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("audio: ") + SDL_GetError();
        return nullptr;
    }
    self->initialised_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    want.userdata = self.get();
    // No changes allowed: SDL converts to whatever the hardware takes.
    self->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (self->device_ == 0) {
        if (error) *error = std::string("audio device: ") + SDL_GetError();
        return nullptr;
    }
    // The device opens paused, so callbacks begin only here, after device_ is set.
    SDL_PauseAudioDevice(self->device_, 0);
    return self;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing stops the callback before the base class destroys mixer_.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    // SDL holds the device lock while it calls back.
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // One stereo frame is 8 bytes, so 8,192 bytes ask for 1,024 frames.
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace engine
