#pragma once
// The sound of one clip file: WAV (read through SDL) or Ogg Vorbis (decoded through
// libvorbisfile). Samples are kept only when they are to be heard, converted to interleaved
// stereo float at the mixing rate.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClipData {
    int rate = 0;                // frames per second
    int64_t frames = 0;          // length in frames
    std::vector<float> samples;  // stereo interleaved; empty when not kept

    double Length() const { return rate > 0 ? static_cast<double>(frames) / rate : 0.0; }

    // mixRate 0 keeps only the length (at the file's own rate); otherwise the samples are
    // converted to that rate. Null when the file is missing or not readable; a damaged Ogg
    // Vorbis file is logged with the reason.
    // Load picks the reader by extension: ".ogg" is Ogg Vorbis, anything else WAV.
    static std::shared_ptr<AudioClipData> Load(const std::string& path, int mixRate);
    static std::shared_ptr<AudioClipData> LoadWav(const std::string& path, int mixRate);
    static std::shared_ptr<AudioClipData> LoadOgg(const std::string& path, int mixRate);

    // Interleaved PCM in an SDL audio format (an SDL_AudioFormat value) made into a clip, as
    // the readers do with what they decode.
    static std::shared_ptr<AudioClipData> FromPcm(uint16_t sdlFormat, int channels, int rate,
                                                  const void* data, size_t bytes, int mixRate);
};

}  // namespace engine
