#pragma once
// The sound of one clip file. WAV files are read through SDL; samples are kept only when
// they are to be heard, converted to interleaved stereo float at the mixing rate.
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
    // converted to that rate. Null when the file is missing or not a readable WAV.
    static std::shared_ptr<AudioClipData> LoadWav(const std::string& path, int mixRate);
};

}  // namespace engine
