#include "engine/audio/AudioClipData.h"

#include <SDL.h>

#include <vector>

namespace engine {

std::shared_ptr<AudioClipData> AudioClipData::LoadWav(const std::string& path, int mixRate) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return nullptr;
    auto clip = std::make_shared<AudioClipData>();
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (mixRate <= 0) {
        clip->rate = spec.freq;
        clip->frames = frameBytes > 0 ? length / frameBytes : 0;
        SDL_FreeWAV(buffer);
        return clip;
    }
    SDL_AudioStream* stream =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, mixRate);
    // The resampler keeps back the last few hundred frames even when flushed: feed silence
    // after the sound and cut the result to the converted length.
    int64_t sourceFrames = frameBytes > 0 ? length / frameBytes : 0;
    int64_t wanted = (sourceFrames * mixRate + spec.freq / 2) / spec.freq;
    std::vector<Uint8> padding(static_cast<size_t>(frameBytes) * 4096, spec.silence);
    bool ok = stream && SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
              SDL_AudioStreamPut(stream, padding.data(), static_cast<int>(padding.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    SDL_FreeWAV(buffer);
    if (ok) {
        // The resampler hands out its tail only as it is drained, so read until it is empty.
        float chunk[4096];
        int got;
        while ((got = SDL_AudioStreamGet(stream, chunk, sizeof(chunk))) > 0) {
            clip->samples.insert(clip->samples.end(), chunk, chunk + got / sizeof(float));
        }
        ok = got == 0;
        if (static_cast<int64_t>(clip->samples.size()) > wanted * 2) clip->samples.resize(wanted * 2);
        clip->rate = mixRate;
        clip->frames = static_cast<int64_t>(clip->samples.size() / 2);
    }
    if (stream) SDL_FreeAudioStream(stream);
    return ok ? clip : nullptr;
}

}  // namespace engine
