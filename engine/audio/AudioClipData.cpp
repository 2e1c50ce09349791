/*
 * Turns a sound file into either a bare length or stereo float samples at the mixing rate. The
 * extension picks a reader, both readers hand raw PCM to one shared conversion, and that runs it
 * through an SDL audio stream. A failure at any stage comes back as null.
 */
#include "engine/audio/AudioClipData.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <vector>

#include "engine/audio/OggVorbisFile.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClipData> AudioClipData::Load(const std::string& path, int mixRate) {
    // Lower-cased first, so "A.OGG" also reaches the Vorbis reader.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ogg" ? LoadOgg(path, mixRate) : LoadWav(path, mixRate);
}

std::shared_ptr<AudioClipData> AudioClipData::LoadWav(const std::string& path, int mixRate) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return nullptr;
    std::shared_ptr<AudioClipData> clip =
        FromPcm(spec.format, spec.channels, spec.freq, buffer, length, mixRate);
    // The buffer belongs to SDL and can go now, since the clip holds only converted samples or a
    // length.
    SDL_FreeWAV(buffer);
    return clip;
}

std::shared_ptr<AudioClipData> AudioClipData::LoadOgg(const std::string& path, int mixRate) {
    std::string error;
    std::optional<OggVorbisPcm> pcm = OggVorbisFile::Decode(path, &error);
    if (!pcm) {
        Log::Warning("Audio: '", path, "' is ", error);
        return nullptr;
    }
    return FromPcm(AUDIO_S16SYS, pcm->channels, pcm->rate, pcm->samples.data(),
                   pcm->samples.size() * sizeof(int16_t), mixRate);
}

std::shared_ptr<AudioClipData> AudioClipData::FromPcm(uint16_t sdlFormat, int channels, int rate,
                                                      const void* data, size_t bytes, int mixRate) {
    // Bytes per frame across all channels: 16-bit stereo gives 16 / 8 * 2 = 4. Zero channels give
    // 0, which is rejected before it is used as a divisor.
    const int frameBytes = SDL_AUDIO_BITSIZE(sdlFormat) / 8 * channels;
    if (frameBytes <= 0 || rate <= 0) return nullptr;
    auto clip = std::make_shared<AudioClipData>();
    const int64_t sourceFrames = static_cast<int64_t>(bytes / frameBytes);
    if (mixRate <= 0) {
        clip->rate = rate;
        clip->frames = sourceFrames;
        return clip;
    }
    // SDL's stream takes its input in int-sized puts.
    if (bytes > static_cast<size_t>(INT_MAX)) return nullptr;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(sdlFormat, static_cast<Uint8>(channels), rate, AUDIO_F32SYS, 2, mixRate);
    // The resampler keeps back the last few hundred frames even when flushed: feed silence
    // after the sound and cut the result to the converted length.
    const int64_t wanted = (sourceFrames * mixRate + rate / 2) / rate;
    // Unsigned 8-bit audio rests at 0x80; zeros there would be full negative swing, not silence.
    const Uint8 silence = sdlFormat == AUDIO_U8 ? 0x80 : 0x00;
    std::vector<Uint8> padding(static_cast<size_t>(frameBytes) * 4096, silence);
    // The chain stops at the first failure, so a null stream is never used; an empty sound skips
    // its own put and sends only the padding.
    bool ok = stream && (bytes == 0 || SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0) &&
              SDL_AudioStreamPut(stream, padding.data(), static_cast<int>(padding.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        // The resampler hands out its tail only as it is drained, so read until it is empty.
        float chunk[4096];
        int got;
        while ((got = SDL_AudioStreamGet(stream, chunk, sizeof(chunk))) > 0) {
            // SDL counts in bytes, so the count is divided by the float size.
            clip->samples.insert(clip->samples.end(), chunk, chunk + got / sizeof(float));
        }
        // Zero means drained; a negative value is an error and discards the clip.
        ok = got == 0;
        // Cuts off the padding. 11025 frames at 22050 Hz mixed at 44100 make wanted 22050, so at
        // most 44100 floats stay, two per frame.
        if (static_cast<int64_t>(clip->samples.size()) > wanted * 2) clip->samples.resize(wanted * 2);
        clip->rate = mixRate;
        clip->frames = static_cast<int64_t>(clip->samples.size() / 2);
    }
    if (stream) SDL_FreeAudioStream(stream);
    return ok ? clip : nullptr;
}

}  // namespace engine
