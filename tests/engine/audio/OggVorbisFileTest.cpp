// Decoding Ogg Vorbis: what a whole file gives, and that damaged or foreign input is refused
// with a reason instead of crashing or half-decoding.
#include "engine/audio/OggVorbisFile.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "OggTestFiles.h"

namespace {

using engine::OggVorbisFile;
using engine::OggVorbisPcm;
using Bytes = std::vector<uint8_t>;

// Works on bytes in memory, so the damage tests can cut, flip and join input without writing
// files. An empty result means the input was refused.
std::optional<OggVorbisPcm> Decode(const Bytes& bytes, std::string* error = nullptr) {
    return OggVorbisFile::DecodeBytes(bytes.data(), bytes.size(), error);
}

// Root mean square of one channel, with the full 16-bit range scaled to 1. Samples are
// interleaved, so frame i of a channel sits at i * channels + channel. A sine of peak 0.5 gives
// 0.5 / sqrt(2), about 0.354. Needs at least one frame, since the sum is divided by the frame
// count.
double Rms(const OggVorbisPcm& pcm, int channel) {
    double sum = 0.0;
    for (int64_t i = 0; i < pcm.frames(); ++i) {
        const double s = pcm.samples[i * pcm.channels + channel] / 32768.0;
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(pcm.frames()));
}

// Counts steps from below zero to zero or above, which a clean tone makes once per cycle, so the
// count is about frequency times seconds. The loop starts at frame 1 because each step looks back
// one frame.
int RisingZeroCrossings(const OggVorbisPcm& pcm, int channel) {
    int count = 0;
    for (int64_t i = 1; i < pcm.frames(); ++i)
        if (pcm.samples[(i - 1) * pcm.channels + channel] < 0 && pcm.samples[i * pcm.channels + channel] >= 0)
            ++count;
    return count;
}

// Offsets of the pages ("OggS" at a page start) of a file made by the encoder.
std::vector<size_t> PageStarts(const Bytes& bytes) {
    std::vector<size_t> starts;
    // The bound keeps the fixed 27-byte page header readable, so a tail shorter than that ends the
    // walk.
    for (size_t at = 0; at + 27 <= bytes.size();) {
        if (std::memcmp(&bytes[at], "OggS", 4) != 0) break;
        starts.push_back(at);
        // Byte 26 counts the entries of the segment table that follows the header, and the entries
        // add up to the body size. Two entries of 255 and 10 put the next page 27 + 2 + 265 = 294
        // bytes further on.
        const uint8_t segments = bytes[at + 26];
        size_t body = 0;
        for (int i = 0; i < segments; ++i) body += bytes[at + 27 + i];
        at += 27 + segments + body;
    }
    return starts;
}

// Small pages, so there are audio pages to cut and damage.
Bytes ToneFile(int serial = 1) {
    // Half a second at 22050 Hz, so a whole decode gives 11025 frames. The serial number tells the
    // links of a chain apart, so joined files need different ones.
    return audiotest::EncodeOgg({.rate = 22050, .channels = 1, .seconds = 0.5, .packetsPerPage = 4}, serial);
}

TEST(OggVorbisFileTest, DecodesToTheEncodedRateChannelsLengthAndSound) {
    std::string error;
    auto mono = OggVorbisFile::Decode(
        audiotest::WriteOgg("dec-mono.ogg", {.rate = 22050, .channels = 1, .seconds = 0.5}), &error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(mono->rate, 22050);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->frames(), 11025);  // the last page's position trims the final block exactly
    // A 441 Hz sine at half scale, not silence or noise.
    EXPECT_NEAR(Rms(*mono, 0), 0.5 / std::sqrt(2.0), 0.02);
    // 441 Hz for 0.5 s is 220.5 cycles; the slack of 3 allows for the edges and for lossy coding.
    EXPECT_NEAR(RisingZeroCrossings(*mono, 0), 220, 3);

    auto stereo = OggVorbisFile::Decode(
        audiotest::WriteOgg("dec-stereo.ogg", {.rate = 48000, .channels = 2, .seconds = 0.25}), &error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->rate, 48000);
    EXPECT_EQ(stereo->channels, 2);
    EXPECT_EQ(stereo->frames(), 12000);
    // Channels stay in their places: the right one is an octave up at half the level.
    EXPECT_NEAR(Rms(*stereo, 0), 0.5 / std::sqrt(2.0), 0.02);
    // About 0.177 against 0.354 on the left, so swapped or mixed channels fall far outside the
    // tolerance.
    EXPECT_NEAR(Rms(*stereo, 1), 0.25 / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(RisingZeroCrossings(*stereo, 0), 110, 3);
    // 882 Hz for 0.25 s is 220.5 cycles, twice the left channel's 110.
    EXPECT_NEAR(RisingZeroCrossings(*stereo, 1), 220, 3);

    EXPECT_FALSE(OggVorbisFile::Decode("no/such/file.ogg", &error));
    EXPECT_EQ(error, "cannot be opened");
}

TEST(OggVorbisFileTest, ChainedStreamsOfOneFormatDecodeOneAfterTheOther) {
    // Both links share rate and channel count, so their frames can be joined into one result of
    // 11025 + 11025.
    Bytes chained = ToneFile(1);
    const Bytes second = ToneFile(2);
    chained.insert(chained.end(), second.begin(), second.end());
    std::string error;
    auto pcm = Decode(chained, &error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->frames(), 2 * 11025);
}

// An Ogg stream whose first packet announces another codec.
Bytes ForeignOggStream() {
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    unsigned char head[19] = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1, 0, 0, 0x80, 0xBB, 0, 0, 0, 0, 0};
    ogg_packet packet{};
    packet.packet = head;
    packet.bytes = sizeof(head);
    // One packet both begins and ends the stream, which makes a complete Ogg container whose
    // content alone is foreign.
    packet.b_o_s = 1;
    packet.e_o_s = 1;
    ogg_stream_packetin(&stream, &packet);
    Bytes bytes;
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) audiotest::AppendPage(bytes, page);
    // A page points into the stream's own buffers, so its bytes must be appended before this call
    // frees them.
    ogg_stream_clear(&stream);
    return bytes;
}

// One input that must be refused. The bytes are made inside the running test, not while the suite
// is being registered, so encoding and file writing happen just for the cases that run.
struct Malformed {
    // Also becomes the last part of the test's name, so it must be unique and hold just letters,
    // digits and underscores.
    const char* name;
    std::function<Bytes()> make;
    const char* reason;  // a part of the error; empty: any reason
};

// gtest finds this overload by argument type and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const Malformed& m, std::ostream* out) {
    *out << m.name;
}

class OggMalformedInputTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(OggMalformedInputTest, IsRefusedWithAReason) {
    const Bytes bytes = GetParam().make();
    std::string error;
    EXPECT_FALSE(Decode(bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

Bytes Flipped(Bytes bytes, size_t at) {
    // XOR with a nonzero mask is sure to change the byte, and at() throws on an offset past the
    // end instead of leaving the file undamaged. The caller's copy stays whole because the
    // parameter is taken by value.
    bytes.at(at) ^= 0x5A;
    return bytes;
}

Bytes Cut(Bytes bytes, size_t size) {
    // A size above the current one would pad with zeros instead of cutting, so callers pass a
    // smaller one.
    bytes.resize(size);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OggMalformedInputTest,
    ::testing::Values(
        Malformed{"Empty", [] { return Bytes{}; }, "empty"},
        Malformed{"RandomBytes",
                  [] {
                      // The fixed seed gives the same bytes on every run.
                      std::mt19937 random(3);
                      Bytes bytes(4096);
                      for (auto& b : bytes) b = static_cast<uint8_t>(random());
                      return bytes;
                  },
                  "not"},
        Malformed{"WaveFile",
                  [] {
                      std::ifstream in(audiotest::WriteWav("dec-wave.wav", 22050, 1, 0.1), std::ios::binary);
                      return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                  },
                  "not an Ogg Vorbis stream"},
        Malformed{"AnotherCodecInOgg", ForeignOggStream, "not an Ogg Vorbis stream"},
        Malformed{"HeadersCut", [] { return Cut(ToneFile(), 60); }, ""},
        Malformed{"CodebookPageCut", [] { return Cut(ToneFile(), PageStarts(ToneFile()).at(1) + 40); }, ""},
        Malformed{"HeaderByteFlipped", [] { return Flipped(ToneFile(), 40); }, ""},
        Malformed{"CutInTheAudio",
                  [] {
                      const Bytes file = ToneFile();
                      // Halfway between the start of the third page and the end of the file, so
                      // the first two pages stay whole and the loss is in the audio.
                      return Cut(file, (PageStarts(file).at(2) + file.size()) / 2);
                  },
                  "cut short"},
        Malformed{"LastPageMissing", [] { return Cut(ToneFile(), PageStarts(ToneFile()).back()); },
                  "cut short"},
        Malformed{"AudioPageDamaged",
                  [] {
                      const Bytes file = ToneFile();
                      const std::vector<size_t> pages = PageStarts(file);
                      // Picks a page past the middle, index 5 of 8 for example. Offset 40 lies
                      // beyond the 27-byte fixed header, and the change breaks the page's
                      // checksum, so the page is lost and a gap is left in the stream.
                      return Flipped(file, pages.at(pages.size() / 2 + 1) + 40);
                  },
                  "damaged data"},
        Malformed{"RateChangesPartWay",
                  [] {
                      Bytes bytes = ToneFile(1);
                      // Valid by itself, but one result holds a single rate, so this link cannot
                      // follow the first.
                      const Bytes faster =
                          audiotest::EncodeOgg({.rate = 44100, .channels = 1, .seconds = 0.2}, 2);
                      bytes.insert(bytes.end(), faster.begin(), faster.end());
                      return bytes;
                  },
                  "changes part-way"},
        // Valid, but vorbisfile skips such a first link; refused rather than played in part.
        Malformed{"ChainOfSinglePageLinks",
                  [] {
                      // packetsPerPage is left at its default here, unlike in ToneFile, whose
                      // small-paged links do chain.
                      Bytes bytes = audiotest::EncodeOgg({.rate = 22050, .channels = 1, .seconds = 0.3}, 1);
                      const Bytes second =
                          audiotest::EncodeOgg({.rate = 22050, .channels = 1, .seconds = 0.3}, 2);
                      bytes.insert(bytes.end(), second.begin(), second.end());
                      return bytes;
                  },
                  "decoded short of its length"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST(OggVorbisFileTest, RandomDamageNeverCrashesOrHalfDecodes) {
    const Bytes file = ToneFile();
    ASSERT_GT(PageStarts(file).size(), 3u);
    std::mt19937 random(11);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        Bytes bytes = file;
        // Kind 0 cuts the file, kind 1 changes bytes, and kind 2 changes bytes and then inserts a
        // run of 64 equal ones, which shifts all that follows.
        const int kind = round % 3;
        if (kind == 0) {
            // The remainder is below the old size, so at least one byte is lost, and the result
            // may be empty.
            bytes.resize(random() % bytes.size());
        } else {
            // One to eight changes, each XORed with 1 to 255 and so never with zero.
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < flips; ++i)
                bytes[random() % bytes.size()] ^= static_cast<uint8_t>(1 + random() % 255);
        }
        if (kind == 2)
            bytes.insert(bytes.begin() + random() % bytes.size(), 64, static_cast<uint8_t>(random()));
        std::string error;
        auto pcm = Decode(bytes, &error);
        if (!pcm) {
            EXPECT_FALSE(error.empty());
            ++refused;
            continue;
        }
        // Damage libogg's checksums cannot see (none is expected here) would still decode whole.
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_EQ(pcm->rate, 22050);
        // Input that is accepted must give the full length; a shorter result would be a half
        // decode.
        EXPECT_EQ(pcm->frames(), 11025);
    }
    // At most 49 of the 300 rounds may decode, so a decoder that overlooks damage fails here even
    // if its lengths are right.
    EXPECT_GT(refused, 250);
}

}  // namespace
