#pragma once
// Ogg Vorbis decoding (libvorbisfile) to 16-bit PCM. Only a whole, undamaged stream decodes:
// a file that is not Vorbis, is cut short (its last page does not end the stream), has damaged
// data, decodes to other than the length its pages give, or changes its channel count or rate
// part-way is refused with a reason, since a partly decoded clip would play and time
// differently from the file that was meant.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct OggVorbisPcm {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved, host byte order

    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }
};

class OggVorbisFile {
  public:
    // Absent with *error set (when given) for a missing, unreadable or damaged file.
    [[nodiscard]] static std::optional<OggVorbisPcm> Decode(const std::string& path,
                                                            std::string* error = nullptr);
    [[nodiscard]] static std::optional<OggVorbisPcm> DecodeBytes(const uint8_t* data, size_t size,
                                                                 std::string* error = nullptr);
};

}  // namespace engine
